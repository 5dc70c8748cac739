/*
 * Records of the towers and relics in the lobby, and the replies to selling, combining, upgrading
 * and assigning them. AllTowerAndRelicData brings the definitions and the player's holdings in one
 * answer; the smaller replies carry the values of one action.
 */
#pragma once

#include "core/records/reply.h"

namespace qorva {

/// One tower kind in the lobby.
struct TowerDetails {
    int id = 0;
    std::string title = {}, longDescription = {};
    // expToLevel must ascend, since TowerProgress runs a binary search on it: entry 0 is the
    // experience at which level 2 begins. goldCostPerExp is read at the same index, so it needs an
    // entry for each one in expToLevel.
    std::vector<int> expToLevel = {}, unlockRuneLevels = {}, goldCostPerExp = {};
    QORVA_FIELDS(id, title, longDescription, expToLevel, unlockRuneLevels, goldCostPerExp)
};

/// One relic type; the values and prices go by level.
struct BaseRelicData {
    std::string description = {};
    std::vector<float> upgradeValues = {}, sellPrices = {};
    std::vector<int> applicableTowers = {};
    QORVA_FIELDS(description, upgradeValues, sellPrices, applicableTowers)
};

struct UserRelicData {
    int id = 0, level = 0, type = 0;
    /// -1 when it is on no tower.
    int assignedToTower = 0;
    int towerPosition = 0;
    QORVA_FIELDS(id, level, type, assignedToTower, towerPosition)
};

struct AllTowerAndRelicData : Reply {
    std::vector<int> userGameUpgrades = {};
    std::vector<float> baseGameUpgrades = {};
    std::vector<BaseRelicData> baseRelicData = {};
    std::vector<UserRelicData> userRelicData = {};
    std::vector<int> towerExperience = {};
    std::vector<TowerDetails> towerDetails = {};
    QORVA_FIELDS(userGameUpgrades, baseGameUpgrades, baseRelicData, userRelicData, towerExperience, towerDetails)
};

struct SellRelicResponse : Reply {
    int relicId = 0, sellPrice = 0;
    QORVA_FIELDS(relicId, sellPrice)
};

struct CombineRelicResponse : Reply {
    // The resulting relic lies flat in this reply under prefixed names, not as a nested
    // UserRelicData, so its fields have to be copied one by one.
    int soldRelic1Id = 0, soldRelic2Id = 0, relicId = 0, relicType = 0, relicLevel = 0, relicAssignedToTower = 0,
        relicTowerPosition = 0;
    QORVA_FIELDS(soldRelic1Id, soldRelic2Id, relicId, relicType, relicLevel, relicAssignedToTower, relicTowerPosition)
};

struct UpgradeTowerResponse : Reply {
    int costToUpgrade = 0, currentExpInThisLevel = 0, totalExpForLevel = 0;
    std::vector<int> towerExperience = {};
    QORVA_FIELDS(costToUpgrade, currentExpInThisLevel, totalExpForLevel, towerExperience)
};

struct ApplyRelicToTowerResponse : Reply {};

} // namespace qorva
