#include "editor/editor_config.h"

#include "core/records/tables.h"
#include "editor/map_settings.h"

namespace qorva {
namespace {

constexpr int NEW_MAP_SIDE = 32, FIRST_GROUND = 9, LAST_GROUND = 22;

/// The fields that are the same for every map in the editor.
Config fixedPart() {
    return {.maxZoomIn = 20,
            .maxZoomOut = 100,
            .cameraYPos = 17,
            .continueLivesGemCost = 5,
            .continueLivesGemsAmount = 10,
            .continueLivesVideoAmount = 3,
            .getTargetTimeInterval = 0.25f};
}

} // namespace

Config initializeConfigUsingPlayerMap(const PlayerMap& map) {
    Config config = fixedPart();
    config.mapData = map.map_data;
    config.startPositions = map.start_positions;
    config.endPositions = map.end_positions;
    config.gridWidth = map.grid_width;
    config.gridHeight = map.grid_height;
    config.lives = map.lives;
    config.initialGold = map.initial_gold;
    config.initialTime = float(map.initial_time);
    config.initialSellTime = map.initial_sell_time;
    config.sellTimeIncrement = map.sell_time_increment;
    return config;
}

Config initializeConfigUsingDefaults() {
    Config config = fixedPart();
    config.gridWidth = config.gridHeight = NEW_MAP_SIDE;
    for (int row = 0; row < NEW_MAP_SIDE; ++row) {
        for (int col = 0; col < NEW_MAP_SIDE; ++col) {
            const bool isGround = std::min(col, row) >= FIRST_GROUND && std::max(col, row) <= LAST_GROUND;
            config.mapData.push_back(isGround ? TileCode::GROUND : TileCode::ROCK);
        }
    }
    const MapSettings rules;
    config.lives = rules.numberOfLives;
    config.initialGold = rules.initialGold;
    config.initialTime = float(rules.timeBeforeFirstWave);
    config.initialSellTime = rules.initialSellTime;
    config.sellTimeIncrement = rules.sellTimeIncrement;
    return config;
}

} // namespace qorva
