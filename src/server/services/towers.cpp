/*
 * Upgrades a player's towers for gold, and puts relics into tower slots or takes them out. A
 * tower's level is not stored but worked out from its experience, so an upgrade simply adds the
 * experience that is missing. A relic's place is kept in its own row as a tower and a slot, both
 * -1 when it is on none.
 */
#include "core/records/tower_progress.h"
#include "server/routes.h"
#include "server/rules/belongings.h"
#include "server/rules/wallet.h"

namespace qorva::server {
namespace {

// The details refer to the server's content rather than a copy, so this is meant for use within
// one request.
struct OwnedTower {
    const TowerDetails& details;
    TowerProgress progress;
};

OwnedTower requestedTower(Call& call) {
    const auto kind = size_t(call.fields.number("towerId", 0, Towers::COUNT - 1));
    const TowerDetails& details = call.content.towerDetails.at(kind);
    // The table may hold entries that stand for no tower, so a number within range is not enough.
    refuseUnless(details.id != Towers::NONE, "There is no such tower.");
    return {details, {details, towerExperience(call)[kind]}};
}

UpgradeTowerResponse upgradeTower(Call& call) {
    const auto [tower, progress] = requestedTower(call);
    refuseUnless(!progress.isMaxLevel, "This tower is already max level.");
    // Otherwise a repeated request would buy a second, dearer level.
    refuseUnless(call.fields.number("costToUpgrade") == progress.costToUpgrade,
                 "The price of this upgrade has changed.");
    payGold(call, progress.costToUpgrade);
    // With a span of 100 and 30 earned, this adds 70.
    addTowerExperience(call, tower.id, progress.span - progress.earned);
    // The progress still holds the figures from before the purchase, while the experience is read
    // afresh.
    return {{}, progress.costToUpgrade, progress.earned, progress.span, towerExperience(call)};
}

ApplyRelicToTowerResponse addRelicToTower(Call& call) {
    const auto [tower, progress] = requestedTower(call);
    const int slot = call.fields.number("relicPos", 0, RELIC_SLOTS - 1);
    const UserRelicData relic = ownedRelic(call, call.fields.number("relicId"));
    // Repeating a request that already succeeded passes the checks and leaves the relic where it
    // is.
    const bool alreadyThere = relic.assignedToTower == tower.id && relic.towerPosition == slot;
    refuseUnless(progress.level >= tower.unlockRuneLevels.at(size_t(slot)), "Level up the tower to open that slot.");
    refuseUnless(std::ranges::count(call.content.relics.at(size_t(relic.type)).applicableTowers, tower.id) > 0,
                 "That relic does not fit this tower.");
    refuseUnless(relic.assignedToTower == Towers::NONE || alreadyThere, "That relic is already on a tower.");

    // Whatever sits in the slot is taken off first. The other way round, this statement would also
    // remove the relic just placed.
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
