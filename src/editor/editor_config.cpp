/*
 * Builds the editor's configuration over one set of fixed fields, taking the rest either from a
 * player's map or from a new map's defaults.
 */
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
    placeMap(config, map);
    return config;
}

Config initializeConfigUsingDefaults() {
    Config config = fixedPart();
    config.gridWidth = config.gridHeight = NEW_MAP_SIDE;
    for (int row = 0; row < NEW_MAP_SIDE; ++row) {
        for (int col = 0; col < NEW_MAP_SIDE; ++col) {
            // The smaller coordinate must be at least 9 and the larger at most 22, which gives a
            // square of 14 by 14 with 9 cells of rock on each side. Column 9, row 22 is ground;
            // column 8, row 15 is rock.
            const bool isGround = std::min(col, row) >= FIRST_GROUND && std::max(col, row) <= LAST_GROUND;
            config.mapData.push_back(isGround ? TileCode::GROUND : TileCode::ROCK);
        }
    }
    // Takes the rules from the defaults of MapSettings, so changing a default there also changes
    // new maps here.
    const MapSettings rules;
    config.lives = rules.numberOfLives;
    config.initialGold = rules.initialGold;
    config.initialTime = float(rules.timeBeforeFirstWave);
    config.initialSellTime = rules.initialSellTime;
    config.sellTimeIncrement = rules.sellTimeIncrement;
    return config;
}

} // namespace qorva
