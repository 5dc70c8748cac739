/*
 * Animates the aura towers and writes their strength into the map's cells. A strength is worked
 * out again for removal rather than remembered, so each removal must use the level and radius of
 * the matching application.
 */
#include "battle/towers/aura_towers.h"

#include "battle/map/map_manager.h"
#include "battle/towers/tower_manager.h"

namespace qorva {
namespace {

constexpr float FLOAT_STRENGTH = 0.3f, DEGREES_PER_SECOND = 20;

} // namespace

void AuraTower::onUpdate() {
    top->position.y = originalY + FLOAT_STRENGTH * std::sin(gameTime());
    top->rotation = euler(0, DEGREES_PER_SECOND * gameTime(), 0);
}

// The relic scales the slow: 0.2 with a 10 % relic gives 0.22.
float FrostTower::slow(int atLevel) const {
    return data().special1.at(size_t(atLevel)) * (1 + relicBonus(RelicType::SLOW_INCREASE));
}

void FrostTower::applyAura(int atLevel) {
    battle.mapManager->applySlowReductionToTiles(col, row, radius, slow(atLevel));
}

void FrostTower::removeAura(int atLevel) {
    battle.mapManager->removeSlowReductionToTiles(col, row, radius, slow(atLevel));
}

// Here the relic is added instead: 0.2 with a 10 % relic gives 0.3.
float SurgeTower::boost(int atLevel) const {
    return data().special1.at(size_t(atLevel)) + relicBonus(RelicType::SURGE_COLUMN);
}

void SurgeTower::applyAura(int atLevel) {
    battle.mapManager->applySurgeToTiles(col, row, radius, boost(atLevel));
    // Comes after the cells have changed, because attack towers read their boost back from the
    // map.
    battle.towerManager->refreshSurgeInArea(col, row, radius);
}

void SurgeTower::removeAura(int atLevel) {
    battle.mapManager->removeSurgeFromTiles(col, row, radius, boost(atLevel));
    battle.towerManager->refreshSurgeInArea(col, row, radius);
}

} // namespace qorva
