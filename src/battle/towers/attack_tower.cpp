#include "battle/towers/attack_tower.h"

#include "battle/hud/sidebar_game_stats.h"
#include "battle/map/map_manager.h"
#include "core/data_manager.h"

namespace qorva {
namespace {

constexpr float CRIT_PERCENT = 3, CRIT_MULTIPLIER = 1.25f;

} // namespace

void AttackTower::refreshSurgePercent() {
    surgePercent = battle.mapManager->getHighestSurgePercentInArea(col, row);
    // During an upgrade the level is already the new one, whose stats must wait for the upgrade's end.
    if (!isUpgrading)
        defineStatsBasedOnCurrentLevel();
    surgePlus->setActive(surgePercent > 0);
}

AttackTower::Shot AttackTower::takeShot() {
    ++shotsFired;
    ++battle.sidebarGameStats->shotsFired;
    const bool critical =
        float(rng().whole(0, 99)) < CRIT_PERCENT + dataStore().relicUpgrade(towerType, RelicType::CRIT_CHANCE);
    const float multiplier = critical ? CRIT_MULTIPLIER + relicBonus(RelicType::CRIT_DAMAGE) : 1;
    return {multiplier * damage, multiplier * damageToBosses, critical};
}

} // namespace qorva
