/*
 * Decides whether a map can be played and copies it into the record for the lobby. The checks read
 * the map as one flat array, row after row. hasClearBorder has to hold before isPlayable is asked,
 * because the flood fill steps to neighbouring cells without testing for the grid's edge.
 */
#include "server/rules/island.h"

#include <algorithm>

namespace qorva::server {
namespace {

// On a grid 10 wide, column 3 of row 2 is cell 23. Column 10 of row 2 would be cell 30, the start
// of row 3, so a column out of range is not caught by `at`.
size_t indexOf(const Scenario& map, GridPosition cell) { return size_t(cell.col + cell.row * map.grid_width); }

bool isGround(const Scenario& map, GridPosition cell) {
    return map.map_data.at(indexOf(map, cell)) == TileCode::GROUND;
}

// Enemies cut a corner only where they could also walk round it, so straight steps reach all they can.
bool reachesAll(const Scenario& map, std::vector<GridPosition> open, const std::vector<GridPosition>& targets) {
    // `open` is both the list of starting cells and the stack of the search. A starting cell is
    // not marked until it is entered from a neighbour.
    std::vector<bool> reached(map.map_data.size());
    while (!open.empty()) {
        const auto [col, row] = open.back();
        open.pop_back();
        for (const GridPosition next : {GridPosition{col - 1, row}, {col + 1, row}, {col, row - 1}, {col, row + 1}}) {
            // Only ground is pushed, and the border holds none, so the neighbours of a pushed cell
            // stay on the grid. Marking a cell before pushing it stops the search from going round
            // in circles.
            if (isGround(map, next) && !reached[indexOf(map, next)]) {
                reached[indexOf(map, next)] = true;
                open.push_back(next);
            }
        }
    }
    // all_of is true for an empty list, so a map without targets has to be refused separately.
    return !targets.empty() &&
           std::ranges::all_of(targets, [&](GridPosition cell) -> bool { return reached[indexOf(map, cell)]; });
}

} // namespace

bool hasClearBorder(const Scenario& map) {
    for (int col = 0; col < map.grid_width; ++col)
        if (isGround(map, {col, 0}) || isGround(map, {col, map.grid_height - 1}))
            return false;
    for (int row = 0; row < map.grid_height; ++row)
        if (isGround(map, {0, row}) || isGround(map, {map.grid_width - 1, row}))
            return false;
    return true;
}

bool isPlayable(const Scenario& map) {
    // The first search proves that each exit can be reached from some spawn point, the second that
    // each spawn point can reach some exit. One search alone would miss a walled-in cell among its
    // starting points.
    return reachesAll(map, map.start_positions, map.end_positions) &&
           reachesAll(map, map.end_positions, map.start_positions);
}

Tournament describe(int id, const Scenario& scenario) {
    // Gives 1 or 0, even if a kind is listed twice.
    const auto offers = [&](int kind) { return int(std::ranges::count(scenario.towers, kind) > 0); };
    return {.id = id,
            .description = scenario.description,
            .levels = scenario.num_waves,
            .map_data = scenario.map_data,
            .grid_width = scenario.grid_width,
            .grid_height = scenario.grid_height,
            .start_positions = scenario.start_positions,
            .end_positions = scenario.end_positions,
            .difficulty = scenario.difficulty,
            .map_difficulty = scenario.map_difficulty,
            .allow_selling = 1,
            .pellet_tower = offers(Towers::PELLET_TOWER),
            .rapid_tower = offers(Towers::RAPID_TOWER),
            .cannon_tower = offers(Towers::CANNON_TOWER),
            .spike_tower = offers(Towers::SPIKE_TOWER),
            .frost_tower = offers(Towers::FROST_TOWER),
            .surge_tower = offers(Towers::SURGE_TOWER),
            .teleport_tower = offers(Towers::TELEPORT_TOWER)};
}

} // namespace qorva::server
