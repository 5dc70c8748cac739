#pragma once

#include "core/records/battle.h"

namespace qorva {

/// A block of cells; all four bounds belong to it.
struct CellArea {
    int left = 0, right = 0, bottom = 0, top = 0;

    /// The square that reaches `radius` cells beyond a tower's 2 x 2 footprint. A tower stands on the bottom left
    /// corner of its reference cell.
    static CellArea around(int col, int row, int radius) {
        return {col - radius - 1, col + radius, row - radius - 1, row + radius};
    }
    static CellArea footprint(int col, int row) { return around(col, row, 0); }

    bool contains(int col, int row) const { return col >= left && col <= right && row >= bottom && row <= top; }
};

} // namespace qorva
