#include "core/store/UsersFile.h"

#include "core/base/NumberText.h"
#include "core/store/CellCipher.h"
#include "core/store/Windows1252.h"

#include <algorithm>
#include <string_view>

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

} // namespace

std::string write(const UserTable& table, int count) {
    std::string content;
    for (int row = 1; row <= count; ++row) {
        for (int cell = 1; cell <= UserTable::cells; ++cell) {
            const Cell& plain = table.cell(row, cell);
            const std::string text = storedText(plain);
            content += '"';
            content += encipherBytes(toWindows1252(text).value_or(text));
            content += "\"\r\n";
            if (UserTable::isEndMarker(plain))
                break;
        }
    }
    return content;
}

std::optional<std::vector<std::vector<std::string>>> read(const std::string& content) {
    // Line by line into the rows, so that no more than the rows are ever held.
    std::vector<std::vector<std::string>> rows;
    std::size_t start = 0;
    while (start < content.size()) {
        const std::size_t end = std::min(content.find('\n', start), content.size());
        std::string_view line(content.data() + start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() && start >= content.size())
            break;
        if (line.size() < 2 || line.front() != '"' || line.back() != '"')
            return std::nullopt;
        const std::string_view field = line.substr(1, line.size() - 2);
        if (field.find('"') != std::string_view::npos || field.size() > longestCell)
            return std::nullopt;
        // A row ends at its marker, or when it holds every cell a row has.
        if (rows.empty() || rows.back().back() == "999" || rows.back().size() == UserTable::cells) {
            if (rows.size() == UserTable::rows)
                return std::nullopt;
            rows.emplace_back();
        }
        rows.back().push_back(fromWindows1252(decipherBytes(std::string(field))));
    }
    return rows;
}

} // namespace quillet::usersfile
