/*
 * Copies a map's terrain, size, lives, gold and timing into a battle's Config, replacing what was
 * there and leaving the fields not assigned here as they were.
 */
#include "core/records/player_map.h"

namespace qorva {

void placeMap(Config& config, const PlayerMap& map) {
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
}

} // namespace qorva
