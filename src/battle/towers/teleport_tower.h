#pragma once

#include "battle/towers/tower.h"

namespace qorva {

/// Once charged, pulls one enemy in and puts it back at the start of its walk. `shootTime` is the end of its recharge.
class TeleportTower : public Tower {
public:
    using Tower::Tower;

    /// The recharge that the info panel shows for a kind's time between shots.
    static float chargeTime(float shotTimer);
    bool canSell() const override { return !isTeleportingEnemy; }

private:
    void onCreate() override;
    void onUpdate() override;
    void executeTower() override;
    void doTowerSpecificStuffAfterUpgrade() override { showSuction(true); }
    void upgradeStarted() override { showSuction(false); }
    void sellStarted() override { showSuction(false); }
    void sellCancelled() override { showSuction(true); }
    /// A recharge does not run during an upgrade.
    void resetShootTime() override { shootTime += totalUpgradeTime; }

    void recharge();
    void teleportEnemy();
    Routine SuckInEnemy(Enemy* enemy);
    void showSuction(bool shown);

    WorldText* countdown = nullptr;
    ParticleEmitter* suction = nullptr;
    bool teleportActive = false, isTeleportingEnemy = false;
};

} // namespace qorva
