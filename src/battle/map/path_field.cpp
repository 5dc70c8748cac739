/*
 * Measures the steps from open cells to their nearest goal by spreading out from all goals at
 * once. Straight and diagonal moves both cost 1, so the queue yields cells in order of distance
 * and the first distance a cell gets is final. Neighbours are indexed unchecked, which is why the
 * outer ring must be blocked.
 */
#include "battle/map/path_field.h"

#include "core/records/tables.h"

namespace qorva {

void PathField::fill(std::span<const GridTile> tiles, int gridWidth, std::span<const GridPosition> goals) {
    width = gridWidth;
    distances.resize(tiles.size());
    steps.resize(tiles.size());
    // A cell is queued at most once by the spreading, but a goal listed twice is queued twice,
    // hence the extra room.
    queue.resize(tiles.size() + goals.size());
    std::ranges::transform(tiles, distances.begin(), [](const GridTile& tile) {
        return int16_t(tile.type == TileCode::GROUND ? UNREACHED : BLOCKED);
    });

    // Plain pointers stay in registers; a vector's would be read again after every one-byte store.
    int16_t* const distanceAt = distances.data();
    PathStep* const stepAt = steps.data();
    int* tail = queue.data();
    for (const GridPosition goal : goals) {
        const int cell = *tail++ = goal.col + goal.row * gridWidth;
        distanceAt[cell] = 0;
        stepAt[cell] = {};
    }

    for (const int* head = queue.data(); head != tail; ++head) {
        const int cell = *head;
        const auto further = int16_t(distanceAt[cell] + 1);
        const auto relax = [&](int east, int north) {
            const int neighbour = cell + east + north * gridWidth;
            const int known = distanceAt[neighbour];
            // BLOCKED is -1, so it never gives way. Cells 999 or more steps out stay UNREACHED.
            if (further < known) {
                distanceAt[neighbour] = further;
                // Leads back to the cell it was reached from: just east of a goal, the step is
                // (-1, 0).
                stepAt[neighbour] = {int8_t(-east), int8_t(-north)};
                *tail++ = neighbour;
            }
            return known != BLOCKED;
        };
        // The order decides between paths of equal length, and a diagonal never cuts a blocked corner.
        const bool north = relax(0, 1), south = relax(0, -1), east = relax(1, 0), west = relax(-1, 0);
        if (north && east)
            relax(1, 1);
        if (south && east)
            relax(1, -1);
        if (south && west)
            relax(-1, -1);
        if (north && west)
            relax(-1, 1);
    }
}

bool PathField::reachesSideOf(GridPosition cell) const {
    const auto reached = [&](int east, int north) {
        const int found = distance(cell.col + east, cell.row + north);
        return found != BLOCKED && found != UNREACHED;
    };
    return reached(0, 1) || reached(1, 0) || reached(0, -1) || reached(-1, 0);
}

} // namespace qorva
