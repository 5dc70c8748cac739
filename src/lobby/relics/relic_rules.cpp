/*
 * Decides which relic data is accepted and looks up bonuses and prices in it. A reply reaches the
 * data store only when every relic in it fits its own tables.
 */
#include "lobby/relics/relic_rules.h"

#include "core/data_manager.h"

namespace qorva {

bool storeTowerAndRelicData(const std::string& body) {
    auto data = readReply<AllTowerAndRelicData>(body);
    const auto fits = [&](const UserRelicData& relic) { return relicFits(relic, data); };
    // One misfit rejects the whole reply and leaves the store as it was.
    if (!data.succeeded() || !std::ranges::all_of(data.userRelicData, fits))
        return false;
    dataStore().allTowerAndRelicData = std::move(data);
    dataStore().allTowerAndRelicDataLoaded = true;
    return true;
}

// This is the store's own list: changes to it are lasting, and adding or erasing can invalidate
// references to its elements.
std::vector<UserRelicData>& ownedRelics() { return dataStore().allTowerAndRelicData.userRelicData; }

bool isKnownRelic(int type, int level) {
    return type >= 0 && type < RelicType::COUNT && level >= 1 && level <= RelicType::MAX_LEVEL;
}

bool relicFits(const UserRelicData& relic, const AllTowerAndRelicData& data) {
    if (!isKnownRelic(relic.type, relic.level) || relic.type >= std::ssize(data.baseRelicData))
        return false;
    const BaseRelicData& base = data.baseRelicData[size_t(relic.type)];
    const bool inASlot = relic.assignedToTower >= 0 && relic.assignedToTower < Towers::COUNT &&
                         relic.towerPosition >= 0 && relic.towerPosition < RELIC_SLOTS;
    // Levels count from 1, so level 3 needs three entries and reads index 2. The slot position is
    // ignored for a relic on no tower.
    return relic.level <= std::ssize(base.upgradeValues) && relic.level <= std::ssize(base.sellPrices) &&
           (inASlot || relic.assignedToTower == Towers::NONE);
}

// A negative type becomes a huge index, so `at` throws for it too.
const BaseRelicData& baseRelic(int type) { return dataStore().allTowerAndRelicData.baseRelicData.at(size_t(type)); }

float relicBonus(const UserRelicData& relic) { return baseRelic(relic.type).upgradeValues.at(size_t(relic.level - 1)); }

float relicSellPrice(const UserRelicData& relic) {
    return baseRelic(relic.type).sellPrices.at(size_t(relic.level - 1));
}

// Ids are not compared, so a relic would match itself; onTouchRelic rules that out beforehand.
bool canCombine(const UserRelicData& first, const UserRelicData& second) {
    UserRelicData next = first;
    ++next.level;
    return first.type == second.type && first.level == second.level &&
           relicFits(next, dataStore().allTowerAndRelicData);
}

} // namespace qorva
