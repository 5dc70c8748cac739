/*
 * Records of a player's profile: power-ups, lifetime statistics, past tournaments and
 * leaderboards. The types derived from Reply are whole answers and read the status fields before
 * their own; the others are nested inside them. Values that the JSON lacks stay at the zero, false
 * or empty defaults given here.
 */
#pragma once

#include "core/records/battle.h"
#include "core/records/rewards.h"

namespace qorva {

struct GameUpgradeItem {
    int id = 0;
    std::string title = {}, description = {};
    int currentLevel = 0, costToAdd = 0, costToRemove = 0;
    // The length of this list is the power-up's level count, as levelCount in power_up_tiers.h
    // reads it; with an empty list and currentLevel 0, reasonNotToAdd already answers that the
    // power-up is at its maximum.
    std::vector<float> upgradeValues = {};
    std::string upgradeValueDesc = {};
    QORVA_FIELDS(id, title, description, currentLevel, costToAdd, costToRemove, upgradeValues, upgradeValueDesc)
};

struct GameUpgrades : Reply {
    int userId = 0;
    std::string username = {};
    int level = 0;
    std::vector<GameUpgradeItem> upgrades = {};
    int bonusPowerups = 0, totalPowerupsSpent = 0;
    QORVA_FIELDS(userId, username, level, upgrades, bonusPowerups, totalPowerupsSpent)
};

struct GameUpgradeChanged : Reply {
    int powerupId = 0, newLevel = 0, goldCost = 0;
    QORVA_FIELDS(powerupId, newLevel, goldCost)
};

struct UserGameStats {
    int userId = 0, globalRank = 0, level = 0, totalExp = 0, totalGamesPlayed = 0, shotsFired = 0, creepsKilled = 0,
        towersBuilt = 0, towersSold = 0;
    std::string qorvaSince = {};
    int totalRelics = 0;
    std::string lastOnline = {};
    QORVA_FIELDS(userId, globalRank, level, totalExp, totalGamesPlayed, shotsFired, creepsKilled, towersBuilt,
                 towersSold, qorvaSince, totalRelics, lastOnline)
};

struct GameStatData : Reply {
    UserGameStats userGameStats = {};
    QORVA_FIELDS(userGameStats)
};

struct PrizeInfo {
    int place = 0, numEntries = 0;
    Prizes prizes = {};
    QORVA_FIELDS(place, numEntries, prizes)
};

struct GameHistoryData {
    int tournId = 0;
    std::string description = {};
    int difficulty = 0;
    std::vector<int> mapData = {};
    int gridWidth = 0, gridHeight = 0;
    std::vector<GridPosition> startPositions = {}, endPositions = {};
    // wavesCompleted is text, so a JSON number in its place would make the parse of the whole
    // reply fail.
    std::string endTime = {}, wavesCompleted = {};
    PrizeInfo prizeInfo = {};
    bool isGoldenTicket = false;
    QORVA_FIELDS(tournId, description, difficulty, mapData, gridWidth, gridHeight, startPositions, endPositions,
                 endTime, wavesCompleted, prizeInfo, isGoldenTicket)
};

struct UserGameHistory : Reply {
    int userId = 0;
    std::vector<GameHistoryData> gameHistory = {};
    QORVA_FIELDS(userId, gameHistory)
};

struct GlobalLeaderboardPosition {
    int id = 0;
    std::string username = {};
    int level = 0;
    /// Experience on the first board, stars on the arcade's.
    int totalCount = 0;
    QORVA_FIELDS(id, username, level, totalCount)
};

// Two separate boards in one answer; a null entry in either still adds a default row, so the later
// rows keep their positions.
struct GlobalLeaderBoardData : Reply {
    std::vector<GlobalLeaderboardPosition> top100Players = {}, top100ArcadePlayers = {};
    int totalStars = 0;
    QORVA_FIELDS(top100Players, top100ArcadePlayers, totalStars)
};

} // namespace qorva
