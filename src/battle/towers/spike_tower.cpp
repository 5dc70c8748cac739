/*
 * Runs a cycle of winding up, bursting and settling, without looking for a target. The wind-up
 * animation and the delayed burst share one duration, so the blow falls as the spikes are fully
 * drawn in.
 */
#include "battle/towers/spike_tower.h"

#include "art/models.h"
#include "battle/map/map_manager.h"
#include "battle/towers/tower_manager.h"

namespace qorva {
namespace {

constexpr float WIND_UP_SECONDS = 0.95f, SETTLE_SECONDS = 0.35f;
constexpr float DRAWN_IN = 0.45f, SHOT_OUT = 2.3f;
/// Whatever the tower's own radius says.
constexpr int BURST_RADIUS = 1;

} // namespace

void SpikeTower::onCreate() {
    AttackTower::onCreate();
    animator = &top->add<Animator>();
    animator->define("AnimateSpikes", WIND_UP_SECONDS,
                     [this](float t) { top->scale = Vec3{blend(1.f, DRAWN_IN, smoothstep(t))}; });
    // Starts at 2.3, so the spikes jump out from 0.45 at once and then ease back to 1.
    animator->define("Strike", SETTLE_SECONDS,
                     [this](float t) { top->scale = Vec3{blend(SHOT_OUT, 1.f, smoothstep(t))}; });
    animator->define("Idle", 0, [this](float) { top->scale = Vec3{1}; });
}

void SpikeTower::executeTower() {
    if (gameTime() <= shootTime)
        return;
    // Counted from the start of the wind-up: with an interval of 2 seconds, the burst comes after
    // 0.95 and the next wind-up after 2.
    shootTime = gameTime() + shootTimeInterval;
    animator->setTrigger("AnimateSpikes");
    after(WIND_UP_SECONDS, [this] { burst(); });
}

void SpikeTower::burst() {
    battle.playVaried(GameAudio::SPIKE_TOWER);
    animator->setTrigger("Strike");
    // Rolled at the burst, so it uses the damage that holds at that moment, not at the wind-up.
    const Shot shot = takeShot();
    battle.effects->shockwave(object().position, shot.critical ? Color{} : towerModel(towerType).color,
                              2.4f * (BURST_RADIUS + 1));
    battle.towerManager->creditKills(
        this, battle.mapManager->doDamageInArea(col, row, BURST_RADIUS, shot.damage, shot.damageToBosses));
}

} // namespace qorva
