/*
 * Collects the score, the towers' totals and the action log into the report that is saved with a
 * score.
 */
#include "battle/hud/battle_report.h"

#include "battle/hud/top_banner.h"
#include "battle/numbers.h"
#include "battle/towers/tower_manager.h"
#include "core/history_manager.h"

namespace qorva {

BattleReport battleReport(const BattleScene& battle) {
    const TowerManager& towers = *battle.towerManager;
    // Values are matched by position, so their order matters.
    return {wholePart(battle.topBanner->score),
            towers.getTotalShotsFired(),
            towers.getTotalCreepsKilled(),
            towers.getTowersBuilt(),
            towers.getTowersSold(),
            HistoryManager::getAllActions()};
}

} // namespace qorva
