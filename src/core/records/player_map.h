/*
 * The record of a map as it travels in JSON, and the replies that carry one map, several or none.
 */
#pragma once

#include "core/records/battle.h"

namespace qorva {

struct PlayerMap {
    int id = 0;
    std::string description = {};
    int num_waves = 0, difficulty = 0;
    std::vector<int> map_data = {};
    std::vector<GridPosition> start_positions = {}, end_positions = {};
    int grid_width = 0, grid_height = 0, initial_gold = 0, initial_time = 0;
    float initial_sell_time = 0, sell_time_increment = 0;
    std::vector<int> towers = {}, arcane_shards = {};
    int lives = 0, map_difficulty = 0;
    std::string last_updated = {};
    int initial_powerups = 0;
    bool use_game_upgrades = false, use_relic_upgrades = false, is_valid_map = false;
    // The macro turns these names into the JSON keys as spelled, so renaming a member changes the
    // format, and a member missing from the list is neither read nor written.
    QORVA_FIELDS(id, description, num_waves, difficulty, map_data, start_positions, end_positions, grid_width,
                 grid_height, initial_gold, initial_time, initial_sell_time, sell_time_increment, towers, arcane_shards,
                 lives, map_difficulty, last_updated, initial_powerups, use_game_upgrades, use_relic_upgrades,
                 is_valid_map)
};

/// Puts a map and its opening terms (lives, gold, the wait for the first wave, selling) into a battle's rules.
void placeMap(Config& config, const PlayerMap& map);

struct PlayerMapData : Reply {
    std::vector<PlayerMap> playerMaps = {};
    QORVA_FIELDS(playerMaps)
};

struct SaveMapResponse : Reply {
    PlayerMap playerMap = {};
    QORVA_FIELDS(playerMap)
};

// With no field list of its own, it reads and writes just the status and error fields of Reply.
struct DeletePlayerMapResponse : Reply {};

struct SubmitPlayerMapResponse : Reply {};

} // namespace qorva
