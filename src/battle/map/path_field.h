#pragma once

#include "battle/map/grid_tile.h"
#include "core/records/battle.h"

#include <cstdint>
#include <span>

namespace qorva {

/// A change of column and of row, each -1, 0 or 1.
struct PathStep {
    int8_t x = 0, y = 0;
    bool operator==(const PathStep&) const = default;
};

/// For every cell, how far the nearest of some goals is and which way leads there.
class PathField {
public:
    static constexpr int BLOCKED = -1, UNREACHED = 999;

    /// A breadth-first fill from the goals. The grid's outer ring must be blocked and hold no goal. A cell that is not
    /// reached keeps the step it had.
    void fill(std::span<const GridTile> tiles, int gridWidth, std::span<const GridPosition> goals);

    int distance(int col, int row) const { return distances[index(col, row)]; }
    PathStep step(int col, int row) const { return steps[index(col, row)]; }

    /// Whether the fill came to one of the cell's four straight neighbours.
    bool reachesSideOf(GridPosition cell) const;

private:
    size_t index(int col, int row) const { return size_t(col + row * width); }

    int width = 0;
    std::vector<int16_t> distances;
    std::vector<PathStep> steps;
    std::vector<int> queue;
};

} // namespace qorva
