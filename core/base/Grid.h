#pragma once

#include "core/base/Cell.h"

#include <array>
#include <stdexcept>

namespace quillet {

// A table of cells addressed as the program counts them: rows from 1, columns
// from FirstColumn. A cell outside the table is a programming error and throws.
template <int Rows, int Columns, int FirstColumn> class Grid {
public:
    static constexpr int rows = Rows;
    static constexpr int columns = Columns;

    Cell& at(int row, int column) { return m_cells.at(index(row, column)); }
    const Cell& at(int row, int column) const { return m_cells.at(index(row, column)); }

    // An Empty cell reads as 0.
    double value(int row, int column) const { return at(row, column).number().value_or(0.0); }

private:
    static std::size_t index(int row, int column) {
        if (row < 1 || row > Rows || column < FirstColumn || column >= FirstColumn + Columns)
            throw std::out_of_range("table cell out of range");
        return static_cast<std::size_t>(row - 1) * Columns + static_cast<std::size_t>(column - FirstColumn);
    }

    std::array<Cell, std::size_t{Rows} * Columns> m_cells{};
};

} // namespace quillet
