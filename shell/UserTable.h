#pragma once

#include "shell/Cell.h"

#include <array>
#include <stdexcept>

namespace quillet {

// The registered users: user rows 1..30 of cells 1..200. A row holds the first
// name, last name and password in cells 1 to 3, the typing signature from cell 4
// and the end marker 999 right after it.
class UserTable {
public:
    static constexpr int rows = 30;
    static constexpr int cells = 200;
    static constexpr int firstSignatureCell = 4;
    static constexpr std::int16_t endMarker = 999;

    Cell& cell(int row, int cell) { return m_cells.at(index(row, cell)); }
    const Cell& cell(int row, int cell) const { return m_cells.at(index(row, cell)); }

    // The marker is the integer 999 of a registration or the text "999" of a
    // loaded row; a double never is, so a signature number cannot end a row.
    static bool isEndMarker(const Cell& cell) {
        if (cell.isInteger())
            return cell.text() == "999";
        const std::string* text = cell.string();
        return text != nullptr && *text == "999";
    }

private:
    static std::size_t index(int row, int cell) {
        if (row < 1 || row > rows || cell < 1 || cell > cells)
            throw std::out_of_range("user table cell out of range");
        return static_cast<std::size_t>((row - 1) * cells + (cell - 1));
    }

    std::array<Cell, rows * cells> m_cells{};
};

} // namespace quillet
