#include "battle/towers/spike_tower.h"

#include "art/models.h"
#include "battle/map/map_manager.h"
#include "battle/towers/tower_manager.h"

namespace qorva {
namespace {

constexpr float WIND_UP_SECONDS = 0.95f, ANIMATION_SECONDS = 1.3f;
/// Whatever the tower's own radius says.
constexpr int BURST_RADIUS = 1;

/// The spikes draw in, shoot out at the burst, and settle.
float spikeScale(float elapsed) {
    if (elapsed < WIND_UP_SECONDS)
        return blend(1.f, 0.45f, smoothstep(elapsed / WIND_UP_SECONDS));
    return blend(2.3f, 1.f, smoothstep((elapsed - WIND_UP_SECONDS) / (ANIMATION_SECONDS - WIND_UP_SECONDS)));
}

} // namespace

void SpikeTower::onCreate() {
    AttackTower::onCreate();
    animator = &top->add<Animator>();
    animator->define("AnimateSpikes", ANIMATION_SECONDS,
                     [this](float t) { top->scale = Vec3{spikeScale(t * ANIMATION_SECONDS)}; });
    animator->define("Idle", 0, [this](float) { top->scale = Vec3{1}; });
}

void SpikeTower::executeTower() {
    if (gameTime() <= shootTime)
        return;
    shootTime = gameTime() + shootTimeInterval;
    animator->setTrigger("AnimateSpikes");
    after(WIND_UP_SECONDS, [this] { burst(); });
}

void SpikeTower::burst() {
    battle.playVaried(GameAudio::SPIKE_TOWER);
    const Shot shot = takeShot();
    battle.effects->shockwave(object().position, shot.critical ? Color{} : towerModel(towerType).color,
                              2.4f * (BURST_RADIUS + 1));
    battle.towerManager->creditKills(
        this, battle.mapManager->doDamageInArea(col, row, BURST_RADIUS, shot.damage, shot.damageToBosses));
}

} // namespace qorva
