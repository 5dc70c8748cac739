/*
 * Builds ready-made server replies that a test can use as they are or change first. Times are
 * written in wire format from the moment passed in, and numbered names and falling scores let a
 * test tell one entry from another.
 */
#pragma once

#include "core/records/profile.h"
#include "core/records/tournament.h"
#include "core/records/wire.h"

#include <fmt/format.h>

// Small but complete answers for the lobby's screens, for a test to change where it needs to.
namespace qorva {

// The map has one entry for each cell, 3 * 2 = 6, with the start and the end in opposite corners;
// map_data must keep matching the grid size, or the load fails. Passing a moment other than the
// device's own time imitates a server whose clock differs.
inline Tournament sampleTournament(int id, std::chrono::system_clock::time_point now,
                                   std::chrono::seconds left = std::chrono::hours{53}) {
    return {.id = id,
            .description = fmt::format("Cup {}", id),
            .map_data = {0, 0, 0, 0, 1, 0},
            .grid_width = 3,
            .grid_height = 2,
            .start_positions = {{0, 0}},
            .end_positions = {{2, 1}},
            .end_time = formatWireTime(now + left),
            .current_time = formatWireTime(now)};
}

// Both lists count their ids up from 100 and put the best score first: 200,000, 198,500, 197,000
// and so on.
inline GlobalLeaderBoardData sampleLeaderboard(int players, int arcadePlayers) {
    GlobalLeaderBoardData board;
    for (int i = 0; i < players; ++i)
        board.top100Players.push_back({100 + i, fmt::format("Player {}", i), 120 - i, 200'000 - 1500 * i});
    for (int i = 0; i < arcadePlayers; ++i)
        board.top100ArcadePlayers.push_back({100 + i, fmt::format("Player {}", i), 120 - i, 225 - i});
    board.totalStars = 450;
    return board;
}

/// Level k has the value 2k.
inline GameUpgradeItem samplePowerUp(int id, int levels, int currentLevel) {
    GameUpgradeItem item{id, fmt::format("Power {}", id), "It helps.", currentLevel, 50, 200, {}, "+{0}% of it"};
    for (int level = 1; level <= levels; ++level)
        item.upgradeValues.push_back(float(2 * level));
    return item;
}

inline GameUpgrades samplePowerUps(int userId, std::string username, std::vector<GameUpgradeItem> items = {}) {
    return {{}, userId, std::move(username), 5, std::move(items), 1, 4};
}

inline GameHistoryData sampleGame(int tournId) {
    return {tournId,   fmt::format("Cup {}", tournId),       1, {0, 0}, 2, 1, {{0, 0}}, {{1, 0}}, "Mar 8, 2026",
            "12 / 30", {11, 1250, {.exp = 40, .gold = 1500}}};
}

} // namespace qorva
