/*
 * Cycles through recharging, finding a target, pulling it in and sending it back to the start. Two
 * flags hold the state: teleportActive means charged, and isTeleportingEnemy blocks further action
 * and selling while the pull runs as a coroutine. The next recharge is timed from the end of the
 * pull.
 */
#include "battle/towers/teleport_tower.h"

#include "battle/enemies/enemy_manager.h"
#include "battle/hud/info_panel.h"
#include "battle/numbers.h"
#include "core/data_manager.h"
#include "engine/scene/tween.h"

namespace qorva {
namespace {

constexpr float SUCTION_PARTICLES = 15, SUCTION_SPIN = 50;
constexpr float PULL_SECONDS = 1.5f, PULL_HEIGHT = 0.8f, PULLED_SCALE = 0.1f, PULL_SPIN = 800;

} // namespace

float TeleportTower::chargeTime(float shotTimer) {
    return shotTimer * ((100 - dataStore().gameUpgrade(PowerUp::TELEPORT_RECHARGE)) / 100);
}

void TeleportTower::onUpdate() { top->rotation = suction->object().rotation = euler(0, SUCTION_SPIN * gameTime(), 0); }

void TeleportTower::showSuction(bool shown) { suction->emissionRate = shown ? SUCTION_PARTICLES : 0; }

void TeleportTower::executeTower() {
    if (isTeleportingEnemy)
        return;
    if (!teleportActive)
        recharge();
    else if (!currentTarget)
        lookForTarget();
    else if (keepTargetInRange())
        teleportEnemy();
}

void TeleportTower::recharge() {
    teleportActive = gameTime() >= shootTime;
    countdown->setText(teleportActive ? "" : std::to_string(roundedUp(shootTime - gameTime())));
    if (teleportActive)
        showSuction(true);
}

void TeleportTower::teleportEnemy() {
    Enemy* enemy = currentTarget;
    battle.playVaried(GameAudio::TELEPORT_TOWER);
    // Both flags are set before the coroutine starts, so that no second pull or sale can begin
    // during it.
    isTeleportingEnemy = true;
    teleportActive = false;
    ++creepsTeleported;
    battle.infoPanel->updateTeleportsDisplay();
    enemy->beginTeleport();
    start(SuckInEnemy(enemy));
}

// Takes the enemy as a parameter because currentTarget can be cleared while the pull is running.
Routine TeleportTower::SuckInEnemy(Enemy* enemy) {
    showSuction(false);
    Object& pulled = enemy->object();
    const Vec3 from = pulled.position, to{object().position.x, PULL_HEIGHT, object().position.z};
    co_await tween(PULL_SECONDS, [&](float t) {
        pulled.position = blend(from, to, t);
        pulled.scale = Vec3{blend(1.f, PULLED_SCALE, t)};
        pulled.rotation = euler(0, PULL_SPIN * PULL_SECONDS * t, 0);
    });
    battle.enemyManager->teleportEnemyToStart(*enemy);
    // A recharge upgrade of 20 leaves 80 %, so an interval of 10 seconds becomes 8.
    const float rechargeLeft = 100 - dataStore().gameUpgrade(PowerUp::TELEPORT_RECHARGE);
    shootTime = gameTime() + shootTimeInterval * rechargeLeft / 100;
    // Cleared last, when the new shootTime is in place for recharge to count down to.
    isTeleportingEnemy = false;
}

} // namespace qorva
