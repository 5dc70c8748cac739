#pragma once

#include "battle/battle_scene.h"
#include "battle/effects.h"

namespace qorva {

class Enemy;

/// What all towers share: their level and stats, an upgrade or sale in progress, and a target. By itself it is the
/// volcano tower, which has no action.
class Tower : public BattlePart {
public:
    /// A tower's object stands this high above the ground that its model rests on.
    static constexpr float HEIGHT = 0.2f;

    /// Throws for a kind that does not exist.
    static Tower& build(Object& parent, BattleScene& battle, int towerType);
    Tower(BattleScene& scene, int kind) : BattlePart(scene), towerType(kind) {}

    const TowerData& data() const { return battle.config.towers.at(size_t(towerType)); }
    /// Nothing at the top level.
    std::optional<int> upgradeCost() const;
    int sellAmount() const;

    void defineStatsBasedOnCurrentLevel();
    /// The preview has become a tower on this reference cell.
    void placeAt(GridPosition cell);
    void execute();
    virtual void refreshSurgePercent() {}
    void loseTarget() { currentTarget = nullptr; }

    void upgrade();
    virtual bool canSell() const { return true; }
    void sell(float timeToSell);
    void cancelSell();
    bool isBusy() const { return isUpgrading || isSelling; }
    /// Rises to 1 during an upgrade, and falls from 1 during a sale.
    float workProgress() const;

    const int towerType;
    int col = 0, row = 0;
    /// Counted from 0, and raised as soon as an upgrade starts.
    int level = 0;
    int radius = 0;
    float damage = 0, damageToBosses = 0, shootTimeInterval = 0;
    /// The boost from surge towers: 0.1 is 10 % more damage.
    float surgePercent = 0;
    int kills = 0, shotsFired = 0, creepsTeleported = 0, lavaCount = 0;
    bool isUpgrading = false, isSelling = false;

protected:
    virtual void executeTower() {}
    virtual void doTowerSpecificStuffAfterUpgrade() {}
    virtual void upgradeStarted() {}
    virtual void sellStarted() {}
    virtual void sellCancelled() {}
    /// Whenever the stats are worked out anew.
    virtual void resetShootTime() { shootTime = 0; }

    /// A column of this kind's relic row, as a share: 0.1 for 10 %.
    float relicBonus(int column) const;

    /// Searches no more often than the battle allows.
    void lookForTarget();
    /// Whether the target is still in range; if not, it is swapped for another.
    bool keepTargetInRange();

    Enemy* currentTarget = nullptr;
    /// The game time after which the next shot may go.
    float shootTime = 0;
    float totalUpgradeTime = 0;
    /// The part of the model that moves.
    Object* top = nullptr;

private:
    void getTarget();
    void advanceUpgrade();
    void advanceSale();

    void addModels();
    void showProgressBar();
    void updateLevelMarkers();

    FloatingBar progressBar;
    Object* levelMarkers = nullptr;
    float currentUpgradeTime = 0, totalSellTime = 0, currentSellTime = 0;
    float getTargetTime = 0;
};

} // namespace qorva
