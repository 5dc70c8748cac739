/*
 * Runs the targeting, turning and firing of the towers that shoot projectiles. The damage is
 * rolled as the shot leaves, and the tower manager gets everything the projectile needs.
 */
#include "battle/towers/gun_tower.h"

#include "art/models.h"
#include "battle/enemies/enemy.h"
#include "battle/towers/tower_manager.h"
#include "core/audio_manager.h"

namespace qorva {
namespace {

constexpr float TURN_RATE = 15;
// Integer division of a level counted from 0: levels 0 and 1 give radius 0, levels 2 and 3 give 1.
// Radius 0 still marks a shell, unlike no radius.
constexpr int LEVELS_PER_SPLASH_CELL = 2;

} // namespace

void GunTower::executeTower() {
    if (!currentTarget) {
        lookForTarget();
        return;
    }
    turnGun();
    // The range is checked when a shot is due. If the target has left, this step fires nothing,
    // even if another was found.
    if (gameTime() > shootTime && keepTargetInRange())
        shoot();
}

void GunTower::turnGun() {
    const Vec3 towards = currentTarget->position() - object().position;
    // The angle is measured from +z towards +x, so an enemy straight along +x gives 90 degrees.
    const Quat heading = glm::angleAxis(std::atan2(towards.x, towards.z), Vec3{0, 1, 0});
    top->rotation = blend(top->rotation, heading, deltaTime() * TURN_RATE);
}

void GunTower::shoot() {
    const bool isCannon = towerType == Towers::CANNON_TOWER;
    if (isCannon)
        battle.audioManager->PlayOneShot(GameAudio::BASIC_BULLET, 0.4f, 0.6f, 1);
    else
        battle.playVaried(GameAudio::BASIC_BULLET);

    const Shot shot = takeShot();
    shootTime = gameTime() + shootTimeInterval;
    battle.towerManager->fire({
        .shootingTower = this,
        .target = currentTarget,
        .shotPosition = top->worldMatrix() * glm::vec4{towerModel(towerType).muzzle, 1},
        .speed = data().projectileSpeed,
        .damage = shot.damage,
        .damageToBosses = shot.damageToBosses,
        .critical = shot.critical,
        .splashRadius = isCannon ? std::optional{level / LEVELS_PER_SPLASH_CELL} : std::nullopt,
    });
}

} // namespace qorva
