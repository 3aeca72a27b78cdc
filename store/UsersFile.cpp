/*
 * Converts user rows to and from the users-file bytes. write sends each cell through storedText,
 * Windows-1252 and encipherBytes into its own quoted line, and ends a row after its end marker.
 * read splits the bytes with quotedLines, which refuses the whole file on any badly quoted line,
 * then deciphers and decodes each field. It cuts rows at a field reading 999 or at
 * UserTable::cells fields.
 */
#include "store/UsersFile.h"

#include "shell/base/NumberText.h"
#include "store/CellCipher.h"
#include "store/Windows1252.h"

namespace quillet::usersfile {

namespace {

// A signature number whose text reads "999" is written so that it cannot be
// taken for the end marker and still reads back as the same number.
std::string storedText(const Cell& cell) {
    std::string text = cell.text();
    if (cell.isDouble() && text == "999")
        return "999.0";
    return text;
}

// Splits on LF and drops one CR before it. A line break at the very end adds no empty field, but a
// blank line anywhere else fails the size check. Example: "\"ab\"\r\n" gives the one field ab.
std::optional<std::vector<std::string>> quotedLines(const std::string& content) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        std::string line = content.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? content.size() : end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() < 2 || line.front() != '"' || line.back() != '"')
            return std::nullopt;
        std::string field = line.substr(1, line.size() - 2);
        if (field.find('"') != std::string::npos)
            return std::nullopt;
        fields.push_back(std::move(field));
    }
    return fields;
}

} // namespace

std::string write(const UserTable& table, int count) {
    std::string content;
    for (int row = 1; row <= count; ++row) {
        for (int cell = 1; cell <= UserTable::cells; ++cell) {
            const Cell& plain = table.cell(row, cell);
            const std::string text = storedText(plain);
            content += '"';
            // When the text holds a character Windows-1252 cannot hold, its UTF-8 bytes are
            // enciphered as they are.
            content += encipherBytes(toWindows1252(text).value_or(text));
            content += "\"\r\n";
            if (UserTable::isEndMarker(plain))
                break;
        }
    }
    return content;
}

std::optional<std::vector<std::vector<std::string>>> read(const std::string& content) {
    const std::optional<std::vector<std::string>> fields = quotedLines(content);
    if (!fields)
        return std::nullopt;
    std::vector<std::vector<std::string>> rows;
    std::size_t next = 0;
    while (next < fields->size()) {
        // Checked only while another field is left, so a file of exactly UserTable::rows rows is
        // accepted.
        if (rows.size() == UserTable::rows)
            return std::nullopt;
        std::vector<std::string>& row = rows.emplace_back();
        while (next < fields->size() && row.size() < UserTable::cells) {
            row.push_back(fromWindows1252(decipherBytes((*fields)[next++])));
            // Only the exact text 999 closes a row, so a number that storedText wrote as 999.0
            // stays an ordinary cell.
            if (row.back() == "999")
                break;
        }
    }
    return rows;
}

} // namespace quillet::usersfile
