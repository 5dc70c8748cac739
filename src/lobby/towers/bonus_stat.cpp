/*
 * Shows a tower's total bonus for one relic type and hides the line when that is not above zero.
 */
#include "lobby/towers/bonus_stat.h"

#include "core/helper.h"
#include "lobby/towers/tower_rules.h"

namespace qorva {

float BonusStat::updateDisplay(int towerType) {
    const float bonus = totalBonus(towerType, relicType);
    value->setText(Helper::getRelicUpgradeDesc(bonus));
    setActive(bonus > 0);
    return bonus;
}

} // namespace qorva
