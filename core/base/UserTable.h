#pragma once

#include "core/base/Grid.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quillet {

// The registered users: user rows 1..30 of cells 1..200. A row holds the first
// name, last name and password in cells 1 to 3, the typing signature from cell 4
// and the end marker 999 right after it.
class UserTable : public Grid<30, 200, 1> {
public:
    static constexpr int cells = columns;
    static constexpr int firstSignatureCell = 4;
    static constexpr std::int16_t endMarker = 999;

    Cell& cell(int row, int cell) { return at(row, cell); }
    const Cell& cell(int row, int cell) const { return at(row, cell); }

    // The marker is the integer 999 of a registration or the text "999" of a
    // loaded row; a double never is, so a signature number cannot end a row.
    static bool isEndMarker(const Cell& cell) {
        if (cell.isInteger())
            return cell.text() == "999";
        const std::string* text = cell.string();
        return text != nullptr && *text == "999";
    }

    // The first of user rows 1..count whose name and password cells equal these
    // words exactly, letter case included.
    std::optional<int> findRow(int count, const std::string& firstName, const std::string& lastName,
                               const std::string& password) const {
        for (int row = 1; row <= count; ++row) {
            if (firstName == cell(row, 1).text() && lastName == cell(row, 2).text() &&
                password == cell(row, 3).text())
                return row;
        }
        return std::nullopt;
    }
};

} // namespace quillet
