/*
 * Records of tournaments: the map with its entry rules, the score table, and the answer to
 * joining. Tournament and TournamentScore are parts of the replies, which add the status fields.
 */
#pragma once

#include "core/records/battle.h"

namespace qorva {

/// A tournament, or the map of an arcade stage.
struct Tournament {
    int id = 0;
    std::string description = {};
    int levels = 0;
    std::vector<int> map_data = {};
    int grid_width = 0, grid_height = 0;
    std::vector<GridPosition> start_positions = {}, end_positions = {};
    int min_level = 0, max_level = 0, num_players = 0, their_rank = 0, max_players = 0, max_towers = 0,
        entry_fee_gt = 0;
    std::string end_time = {}, current_time = {};
    int difficulty = 0, map_difficulty = 0, allow_selling = 0;
    int pellet_tower = 0, rapid_tower = 0, cannon_tower = 0, spike_tower = 0, frost_tower = 0, surge_tower = 0,
        volcano_tower = 0, teleport_tower = 0;
    // A new member has to be named here as well as above; the underscores are part of the JSON
    // keys.
    QORVA_FIELDS(id, description, levels, map_data, grid_width, grid_height, start_positions, end_positions, min_level,
                 max_level, num_players, their_rank, max_players, max_towers, entry_fee_gt, end_time, current_time,
                 difficulty, map_difficulty, allow_selling, pellet_tower, rapid_tower, cannon_tower, spike_tower,
                 frost_tower, surge_tower, volcano_tower, teleport_tower)
};

struct RunningTounaments : Reply {
    std::vector<Tournament> tournaments = {};
    QORVA_FIELDS(tournaments)
};

struct TournamentScore {
    int userId = 0;
    std::string username = {};
    int level = 0, rating = 0, score = 0;
    /// The prizes of this place.
    int exp = 0, gold = 0, goldenTickets = 0;
    QORVA_FIELDS(userId, username, level, rating, score, exp, gold, goldenTickets)
};

struct TournDetails : Reply {
    Tournament tournDetails = {};
    std::vector<TournamentScore> scores = {};
    QORVA_FIELDS(tournDetails, scores)
};

struct JoinTournamentResponse : Reply {
    int scoreId = 0, tournId = 0;
    // Indexed by the PowerUp numbers, which are the power-up ids less 1: the power-up with id 3 is
    // entry 2, EXTRA_LIVES.
    std::vector<float> gameUpgrades = {};
    // Lists of strings, so an element sent as a number or a nested array fails the whole reply; a
    // null element stays as an empty string and keeps its place.
    std::vector<std::string> relicUpgrades = {}, starGoalsArray = {};
    QORVA_FIELDS(scoreId, tournId, gameUpgrades, relicUpgrades, starGoalsArray)
};

} // namespace qorva
