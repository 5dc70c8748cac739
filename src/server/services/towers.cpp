#include "server/routes.h"
#include "server/rules/belongings.h"
#include "server/rules/wallet.h"

namespace qorva::server {
namespace {

struct TowerProgress {
    const TowerDetails& details;
    int exp = 0;
    /// One less than the tower's level.
    size_t levelsGained = 0;
};

TowerProgress requestedTower(Call& call) {
    const auto kind = size_t(call.fields.number("towerId", 0, Towers::COUNT - 1));
    const TowerDetails& details = call.content.towerDetails.at(kind);
    refuseUnless(details.id != Towers::NONE, "There is no such tower.");
    const int exp = towerExperience(call)[kind];
    return {details, exp, size_t(std::ranges::upper_bound(details.expToLevel, exp) - details.expToLevel.begin())};
}

UpgradeTowerResponse upgradeTower(Call& call) {
    const auto [tower, exp, gained] = requestedTower(call);
    refuseUnless(gained < tower.expToLevel.size(), "This tower is already max level.");
    const int levelStart = gained == 0 ? 0 : tower.expToLevel[gained - 1], levelEnd = tower.expToLevel[gained];
    const int cost = (levelEnd - exp) * tower.goldCostPerExp.at(gained);
    // Otherwise a repeated request would buy a second, dearer level.
    refuseUnless(call.fields.number("costToUpgrade") == cost, "The price of this upgrade has changed.");
    payGold(call, cost);
    addTowerExperience(call, tower.id, levelEnd - exp);
    return {{}, cost, exp - levelStart, levelEnd - levelStart, towerExperience(call)};
}

ApplyRelicToTowerResponse addRelicToTower(Call& call) {
    const auto [tower, exp, gained] = requestedTower(call);
    const int slot = call.fields.number("relicPos", 0, RELIC_SLOTS - 1);
    const UserRelicData relic = ownedRelic(call, call.fields.number("relicId"));
    const bool alreadyThere = relic.assignedToTower == tower.id && relic.towerPosition == slot;
    refuseUnless(int(gained) + 1 >= tower.unlockRuneLevels.at(size_t(slot)), "Level up the tower to open that slot.");
    refuseUnless(std::ranges::count(call.content.relics.at(size_t(relic.type)).applicableTowers, tower.id) > 0,
                 "That relic does not fit this tower.");
    refuseUnless(relic.assignedToTower == Towers::NONE || alreadyThere, "That relic is already on a tower.");

    call.db.run("UPDATE relics SET tower = -1, slot = -1 WHERE player = ? AND tower = ? AND slot = ?", call.player,
                tower.id, slot);
    call.db.run("UPDATE relics SET tower = ?, slot = ? WHERE id = ?", tower.id, slot, relic.id);
    return {};
}

ApplyRelicToTowerResponse removeRelicFromTower(Call& call) {
    call.db.run("UPDATE relics SET tower = -1, slot = -1 WHERE id = ?",
                ownedRelic(call, call.fields.number("relicId")).id);
    return {};
}

} // namespace

void addTowerRoutes(Routes& routes) {
    routes.add("/towers/v1/upgradeTower", upgradeTower);
    routes.add("/towers/v1/addRelicToTower", addRelicToTower);
    routes.add("/towers/v1/removeRelicFromTower", removeRelicFromTower);
}

} // namespace qorva::server
