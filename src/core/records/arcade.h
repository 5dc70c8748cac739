/*
 * Describes the arcade map and what playing it brings. A `Zone` holds its stages, and each `Stage`
 * holds its tournament, rewards and stars. `ZoneData` and `StageData` carry lists of them, and the
 * last two records answer a finished game and a collected reward.
 */
#pragma once

#include "core/records/tournament.h"

namespace qorva {

struct Stage {
    int zoneNumber = 0, stageNumber = 0, stageDifficulty = 0;
    std::string description = {};
    int tournId = 0, rewardGold = 0, rewardGems = 0, rewardExp = 0, rewardGoldenTicket = 0;
    /// 1 gold, 2 gems, 3 golden ticket.
    int rewardTopType = 0, rewardBottomType = 0;
    // Each value belongs with the type of the same side: `rewardTopType` 2 with `rewardTopValue`
    // 50 stands for 50 gems.
    int rewardTopValue = 0, rewardBottomValue = 0, rewardTopCollected = 0, rewardBottomCollected = 0;
    std::string oneStarDesc = {}, twoStarDesc = {}, threeStarDesc = {};
    int achievedStars = 0;
    /// Set by the client: won by the last attempt, and shown on the way back to the map.
    int newlyAchievedStars = 0;
    Tournament tournDetails = {};
    // `newlyAchievedStars` is the one member left out, because the client sets it.
    QORVA_FIELDS(zoneNumber, stageNumber, stageDifficulty, description, tournId, rewardGold, rewardGems, rewardExp,
                 rewardGoldenTicket, rewardTopType, rewardBottomType, rewardTopValue, rewardBottomValue,
                 rewardTopCollected, rewardBottomCollected, oneStarDesc, twoStarDesc, threeStarDesc, achievedStars,
                 tournDetails)
};

/// One zone at one difficulty.
struct Zone {
    // Not unique by itself, as a zone has a record for each difficulty; pair it with
    // `zoneDifficulty`.
    int zoneNumber = 0;
    std::string zoneName = {};
    int zoneDifficulty = 0, zoneStarsRequired = 0, zoneStarsTotal = 0, zoneStarsAchieved = 0;
    std::vector<Stage> stages = {};
    QORVA_FIELDS(zoneNumber, zoneName, zoneDifficulty, zoneStarsRequired, zoneStarsTotal, zoneStarsAchieved, stages)
};

struct ZoneData : Reply {
    std::vector<Zone> zones = {};
    QORVA_FIELDS(zones)
};

struct StageData : Reply {
    std::vector<Stage> stages = {};
    QORVA_FIELDS(stages)
};

struct StarResult {
    bool achieved = false;
    std::string description = {};
    QORVA_FIELDS(achieved, description)
};

struct ArcadeRewards {
    // What levelling up brings has fields of its own, apart from the `gold` and `gems` of the
    // stage.
    int gold = 0, gems = 0, exp = 0, goldenTicket = 0, levelUpGold = 0, levelUpGems = 0, levelUpPoints = 0,
        levelsGained = 0;
    QORVA_FIELDS(gold, gems, exp, goldenTicket, levelUpGold, levelUpGems, levelUpPoints, levelsGained)
};

struct ArcadeGameResultsResponse : Reply {
    StarResult star1 = {}, star2 = {}, star3 = {};
    // With both counts at hand, 3 against 1 shows two stars more than before.
    int achievedStars = 0, previousStars = 0;
    ArcadeRewards rewards = {};
    QORVA_FIELDS(star1, star2, star3, achievedStars, previousStars, rewards)
};

struct ArcadeRewardResponse : Reply {
    int zoneNumber = 0, stageNumber = 0, goldAwarded = 0, gemsAwarded = 0, goldenTicketsAwarded = 0;
    QORVA_FIELDS(zoneNumber, stageNumber, goldAwarded, gemsAwarded, goldenTicketsAwarded)
};

} // namespace qorva
