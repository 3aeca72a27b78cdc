/*
 * Splits a script into lines and lines into words. next reads one raw line at a time through
 * readLine, drops a trailing carriage return, skips blank and comment lines, and hands the rest to
 * splitWords. m_lineNumber counts every physical line, skipped ones included, so an error names
 * the line's place in the file.
 */
#include "script/ScriptReader.h"

#include "script/ScriptError.h"

namespace quillet::script {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Reads the quoted word that starts at line[position]; position ends after the closing quote.
std::string quotedWord(std::string_view line, std::size_t& position) {
    std::string word;
    // Steps past the opening quote; the loop then copies characters up to the first unescaped
    // quote.
    ++position;
    while (position < line.size()) {
        const char c = line[position++];
        if (c == '"')
            return word;
        // Only a backslash before a quote or another backslash is an escape; one before any other
        // character, or at the end of the line, is kept, so \n stays a backslash and an n.
        if (c == '\\' && position < line.size() && (line[position] == '"' || line[position] == '\\'))
            word += line[position++];
        else
            word += c;
    }
    throw ScriptError("a quoted word is not closed");
}

} // namespace

std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t position = 0;
    while (true) {
        while (position < line.size() && isBlank(line[position]))
            ++position;
        // Blanks at the end of the line end the scan without adding an empty word.
        if (position == line.size())
            return words;
        if (line[position] == '"') {
            words.push_back(quotedWord(line, position));
            // A closing quote must be followed by a blank or the line end, so "ab"cd is refused,
            // while an unquoted word may hold quotes, as in ab"cd.
            if (position < line.size() && !isBlank(line[position]))
                throw ScriptError("a blank must follow the closing quote of a word");
        } else {
            const std::size_t start = position;
            while (position < line.size() && !isBlank(line[position]))
                ++position;
            words.emplace_back(line.substr(start, position - start));
        }
    }
}

std::optional<std::string> ScriptReader::readLine() {
    std::string text;
    // Takes bytes from the stream buffer one at a time and stops at the line feed, never reading
    // into the next line.
    std::streambuf& buffer = *m_in.rdbuf();
    for (int c = buffer.sbumpc(); c != '\n'; c = buffer.sbumpc()) {
        // A last line without a line feed is still returned; end of input with nothing read means
        // the script is over.
        if (c == std::char_traits<char>::eof()) {
            if (text.empty())
                return std::nullopt;
            break;
        }
        // Checked before appending, so a line of exactly maximumLineLength bytes is accepted and
        // one more byte throws.
        if (text.size() == maximumLineLength)
            throw ScriptError("the line is longer than " + std::to_string(maximumLineLength) +
                              " bytes; is the script a text file?");
        text += static_cast<char>(c);
    }
    return text;
}

std::optional<ScriptLine> ScriptReader::next() {
    while (true) {
        // Counted before it is read, so that a line too long to read has its number.
        ++m_lineNumber;
        std::optional<std::string> text = readLine();
        if (!text) {
            // Takes back the count for the read that found no line, so lineNumber stays on the
            // last real line.
            --m_lineNumber;
            return std::nullopt;
        }
        // A script saved with carriage returns and line feeds reads as one without.
        if (!text->empty() && text->back() == '\r')
            text->pop_back();
        const std::size_t first = text->find_first_not_of(" \t");
        // Only a '#' that is the first non-blank character makes a comment; a '#' later in the
        // line is part of a word.
        if (first == std::string::npos || (*text)[first] == '#')
            continue;
        return ScriptLine{m_lineNumber, splitWords(*text)};
    }
}

} // namespace quillet::script
