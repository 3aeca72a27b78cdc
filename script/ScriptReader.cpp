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
    ++position;
    while (position < line.size()) {
        const char c = line[position++];
        if (c == '"')
            return word;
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
        if (position == line.size())
            return words;
        if (line[position] == '"') {
            words.push_back(quotedWord(line, position));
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

std::optional<ScriptLine> ScriptReader::next() {
    std::string text;
    while (std::getline(m_in, text)) {
        ++m_lineNumber;
        // A script saved with carriage returns and line feeds reads as one without.
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        const std::size_t first = text.find_first_not_of(" \t");
        if (first == std::string::npos || text[first] == '#')
            continue;
        return ScriptLine{m_lineNumber, splitWords(text)};
    }
    return std::nullopt;
}

} // namespace quillet::script
