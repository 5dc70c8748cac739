/*
 * Holds the life of a tower: working out its stats, running upgrades and sales over time, and
 * finding and keeping a target. Each execute call advances an upgrade, a sale or the tower's own
 * action, so a busy tower does not act. Subclasses join in through hooks whose order matters,
 * since some read the level, radius or upgrade time from before or after a change.
 */
#include "battle/towers/tower.h"

#include "battle/enemies/enemy.h"
#include "battle/hud/top_banner.h"
#include "battle/map/map_manager.h"
#include "battle/numbers.h"
#include "battle/towers/tower_manager.h"
#include "core/data_manager.h"
#include "core/helper.h"

namespace qorva {
namespace {

constexpr float QUICKEST_UPGRADE = 0.001f, AIMING_SECONDS = 0.25f;

float powerUpBonus(int powerUp) { return percent(dataStore().gameUpgrade(powerUp)); }

} // namespace

float Tower::relicBonus(int column) const { return percent(dataStore().relicUpgrade(towerType, column)); }

std::optional<int> Tower::upgradeCost() const {
    // The cost at an index is the price of reaching that level. With five entries, level 3 pays
    // the last one and level 4 gets nothing.
    const std::vector<int>& cost = data().cost;
    return level + 1 < std::ssize(cost) ? std::optional{cost[size_t(level + 1)]} : std::nullopt;
}

int Tower::sellAmount() const { return Helper::getSellAmount(data(), level, battle.topBanner->wave == 0); }

void Tower::defineStatsBasedOnCurrentLevel() {
    const TowerData& record = data();
    const auto at = size_t(level);
    // Must come before totalUpgradeTime is replaced below: the teleport tower's override adds the
    // old value, the length of the upgrade just finished, to its recharge.
    resetShootTime();

    const float surge = surgePercent > 0 ? surgePercent + relicBonus(RelicType::SURGE_COLUMN) : 0;
    // Relic and power-up shares add up, and surge multiplies the sum. A base of 100 with surge 0.1
    // and bonuses of 0.05 each gives 1.1 * 1.1 * 100 = 121.
    damage = (1 + surge) * (1 + relicBonus(RelicType::ATTACK_DAMAGE) + powerUpBonus(PowerUp::DAMAGE)) *
             float(record.damage.at(at));
    damageToBosses = damage * (1 + relicBonus(RelicType::DAMAGE_TO_BOSSES));
    radius = record.radius.at(at);

    const float shotTimer = record.shotTimer.at(at), upgradeTime = record.upgradeTime.at(at);
    shootTimeInterval =
        shotTimer - shotTimer * (relicBonus(RelicType::ATTACK_SPEED) + powerUpBonus(PowerUp::FIRE_RATE));
    totalUpgradeTime =
        upgradeTime - upgradeTime * (relicBonus(RelicType::UPGRADE_SPEED) + powerUpBonus(PowerUp::UPGRADE_SPEED));
    // Bonuses of 100 % or more would leave zero or less, and workProgress divides by this time.
    if (totalUpgradeTime <= 0)
        totalUpgradeTime = QUICKEST_UPGRADE;
}

void Tower::placeAt(GridPosition cell) {
    col = cell.col;
    row = cell.row;
    object().position = {col, HEIGHT, row};
    doTowerSpecificStuffAfterUpgrade();
    refreshSurgePercent();
}

void Tower::execute() {
    if (isUpgrading)
        advanceUpgrade();
    else if (isSelling)
        advanceSale();
    else
        executeTower();
}

float Tower::workProgress() const {
    if (isUpgrading)
        return currentUpgradeTime / totalUpgradeTime;
    return totalSellTime > 0 ? currentSellTime / totalSellTime : 0;
}

void Tower::upgrade() {
    isUpgrading = true;
    currentUpgradeTime = 0;
    // Raised before the hook, so aura towers remove the strength of level - 1. The stats, radius
    // included, stay those of the old level until the upgrade ends.
    ++level;
    upgradeStarted();
    showProgressBar();
}

void Tower::advanceUpgrade() {
    currentUpgradeTime += deltaTime();
    progressBar.show(workProgress());
    if (currentUpgradeTime < totalUpgradeTime)
        return;
    isUpgrading = false;
    progressBar.whole->setActive(false);
    // The stats come first, because an aura is applied again with the new radius.
    defineStatsBasedOnCurrentLevel();
    doTowerSpecificStuffAfterUpgrade();
    updateLevelMarkers();
    battle.towerManager->towerDoneUpgrading(*this);
}

void Tower::sell(float timeToSell) {
    isSelling = true;
    totalSellTime = currentSellTime = timeToSell;
    sellStarted();
    showProgressBar();
}

void Tower::cancelSell() {
    isSelling = false;
    sellCancelled();
    progressBar.whole->setActive(false);
}

void Tower::advanceSale() {
    currentSellTime -= deltaTime();
    progressBar.show(workProgress());
    if (currentSellTime > 0)
        return;
    isSelling = false;
    // The amount is worked out when the sale ends, so it depends on the wave at that time.
    battle.towerManager->towerDoneSelling(*this, sellAmount());
}

void Tower::lookForTarget() {
    if (gameTime() < getTargetTime)
        return;
    getTarget();
    getTargetTime = gameTime() + battle.config.getTargetTimeInterval;
}

void Tower::getTarget() {
    currentTarget = battle.mapManager->getTarget(col, row, radius);
    if (!currentTarget)
        return;
    currentTarget->addTargetingTower(*this);
    // Gives a tower whose shot is already due a moment to aim. A longer wait still running is left
    // alone.
    if (gameTime() > shootTime)
        shootTime = gameTime() + AIMING_SECONDS;
}

// Needs a target. On a change it returns false even when a new one was found, so the caller acts
// on it in a later step at the earliest.
bool Tower::keepTargetInRange() {
    if (CellArea::around(col, row, radius).contains(currentTarget->currCol, currentTarget->currRow))
        return true;
    currentTarget->removeTargetingTower(*this);
    getTarget();
    // Also wipes out the aiming delay that getTarget may just have set, so a replacement target
    // can be shot at without it.
    shootTime = 0;
    return false;
}

} // namespace qorva
