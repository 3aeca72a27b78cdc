#pragma once

#include "shell/Cell.h"

#include <array>
#include <stdexcept>

namespace quillet {

// The timing table of one entry field: rows 1..15 of recorded entries by
// columns 0..15 (key count, key-to-key intervals, word time).
class TimingTable {
public:
    static constexpr int rows = 15;
    static constexpr int columns = 16;

    Cell& at(int row, int column) { return m_cells.at(index(row, column)); }
    const Cell& at(int row, int column) const { return m_cells.at(index(row, column)); }

    // An Empty cell reads as 0.
    double value(int row, int column) const { return at(row, column).number().value_or(0.0); }

private:
    static std::size_t index(int row, int column) {
        if (row < 1 || row > rows || column < 0 || column >= columns)
            throw std::out_of_range("timing table cell out of range");
        return static_cast<std::size_t>((row - 1) * columns + column);
    }

    std::array<Cell, rows * columns> m_cells{};
};

} // namespace quillet
