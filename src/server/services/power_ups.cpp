/*
 * Shows a player's power-ups and moves them up or down one level at a time for gold. Every request
 * loads the full state with powerUpsOf, checks the change against it, and leaves payment and
 * storage to setLevel. Points are not stored: a player has as many as their level, and each
 * power-up level uses one.
 */
#include "core/records/power_up_tiers.h"
#include "core/records/progression.h"
#include "server/routes.h"
#include "server/rules/belongings.h"
#include "server/rules/wallet.h"

#include <numeric>

namespace qorva::server {
namespace {

GameUpgrades powerUpsOf(Call& call, int player) {
    const auto found = call.db.row<std::string, int>("SELECT name, exp FROM players WHERE id = ?", player);
    refuseUnless(found.has_value(), "There is no such player.");
    const auto& [name, exp] = *found;
    GameUpgrades owned{{}, player, name, levelForExp(exp), call.content.powerUps};
    const std::vector<int> levels = powerUpLevels(call, player);
    // The items are the content's own, copied into the answer, and only their current level is set
    // per player. Ids start at 1, so item 1 reads levels[0].
    for (GameUpgradeItem& item : owned.upgrades)
        item.currentLevel = levels.at(size_t(item.id - 1));
    owned.totalPowerupsSpent = std::reduce(levels.begin(), levels.end());
    return owned;
}

// The result refers into owned, which must outlive it.
const GameUpgradeItem& requestedItem(Call& call, const GameUpgrades& owned) {
    const auto item = std::ranges::find(owned.upgrades, call.fields.number("powerupId"), &GameUpgradeItem::id);
    refuseUnless(item != owned.upgrades.end(), "There is no such powerup.");
    return *item;
}

// Checks neither the level nor the points, so callers must do that first. Gold is taken before the
// level is written.
GameUpgradeChanged setLevel(Call& call, int id, int level, int goldCost) {
    payGold(call, goldCost);
    call.db.run("REPLACE INTO power_ups VALUES (?, ?, ?)", call.player, id, level);
    return {{}, id, level, goldCost};
}

// Works for any existing player, not just the caller.
GameUpgrades getGameUpgrades(Call& call) { return powerUpsOf(call, call.fields.number("userId")); }

GameUpgradeChanged addPowerup(Call& call) {
    const GameUpgrades owned = powerUpsOf(call, call.player);
    const GameUpgradeItem& item = requestedItem(call, owned);
    const std::optional<std::string> refusal = tiers::reasonNotToAdd(item, owned.level);
    // The message is evaluated even when there is no refusal, so it needs a fallback; value would
    // throw then.
    refuseUnless(!refusal, refusal.value_or(""));
    // At level 5, a player with 4 points spent can add one more, and one with 5 cannot.
    refuseUnless(owned.totalPowerupsSpent < owned.level, "You have no powerup points left.  Level up to earn more!");
    return setLevel(call, item.id, item.currentLevel + 1, item.costToAdd);
}

GameUpgradeChanged removePowerup(Call& call) {
    const GameUpgrades owned = powerUpsOf(call, call.player);
    const GameUpgradeItem& item = requestedItem(call, owned);
    refuseUnless(item.currentLevel > 0, "There are no powerups available to remove");
    return setLevel(call, item.id, item.currentLevel - 1, item.costToRemove);
}

} // namespace

void addPowerUpRoutes(Routes& routes) {
    routes.add("/user/v1/getGameUpgrades", getGameUpgrades);
    routes.add("/user/v1/addPowerup", addPowerup);
    routes.add("/user/v1/removePowerup", removePowerup);
}

} // namespace qorva::server
