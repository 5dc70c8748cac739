#include "editor/editor_config.h"

#include "core/records/tables.h"

namespace qorva {
namespace {

constexpr int NEW_MAP_SIDE = 32, FIRST_GROUND = 9, LAST_GROUND = 22;
constexpr int MAX_ZOOM_IN = 20;

} // namespace

Config configUsingPlayerMap(const PlayerMap& map) {
    return {.mapData = map.map_data,
            .startPositions = map.start_positions,
            .endPositions = map.end_positions,
            .gridWidth = map.grid_width,
            .gridHeight = map.grid_height,
            .maxZoomIn = MAX_ZOOM_IN};
}

Config configUsingDefaults() {
    PlayerMap map{.grid_width = NEW_MAP_SIDE, .grid_height = NEW_MAP_SIDE};
    for (int row = 0; row < NEW_MAP_SIDE; ++row) {
        for (int col = 0; col < NEW_MAP_SIDE; ++col) {
            const bool isGround = std::min(col, row) >= FIRST_GROUND && std::max(col, row) <= LAST_GROUND;
            map.map_data.push_back(isGround ? TileCode::GROUND : TileCode::ROCK);
        }
    }
    return configUsingPlayerMap(map);
}

} // namespace qorva
