/*
 * Assembles a tower's scene objects: the component for its kind, its models, its level dots and
 * its progress bar. Tower::build picks the component through addKind, has it add its models, and
 * calls finishBuilding last. The onCreate methods add what one family needs beyond that, such as
 * the plus sign or the teleport countdown. What starts hidden is made once here and switched on
 * later.
 */
#include "art/battle_models.h"
#include "art/models.h"
#include "art/theme.h"
#include "battle/towers/aura_towers.h"
#include "battle/towers/gun_tower.h"
#include "battle/towers/spike_tower.h"
#include "battle/towers/teleport_tower.h"

namespace qorva {
namespace {

constexpr float DOT_SIZE = 0.34f, DOT_PITCH = 0.34f, DOT_ROW = 1.7f;

// Returns the base type, so that build treats all kinds alike. A kind that needs no class of its
// own, the volcano, gets a plain Tower.
Tower& addKind(Object& root, BattleScene& battle, int towerType) {
    switch (towerType) {
    case Towers::PELLET_TOWER:
    case Towers::RAPID_TOWER:
    case Towers::CANNON_TOWER:
        return root.add<GunTower>(battle, towerType);
    case Towers::SPIKE_TOWER:
        return root.add<SpikeTower>(battle, towerType);
    case Towers::FROST_TOWER:
        return root.add<FrostTower>(battle, towerType);
    case Towers::SURGE_TOWER:
        return root.add<SurgeTower>(battle, towerType);
    case Towers::VOLCANO_TOWER:
        return root.add<Tower>(battle, towerType);
    case Towers::TELEPORT_TOWER:
        return root.add<TeleportTower>(battle, towerType);
    default:
        throw std::invalid_argument("TowerManager() - Tower type not supported");
    }
}

} // namespace

Tower& Tower::build(Object& parent, BattleScene& battle, int towerType) {
    Object& root = parent.addChild("Tower");
    Tower& tower = addKind(root, battle, towerType);
    tower.addModels();
    finishBuilding(root);
    return tower;
}

void Tower::addModels() {
    const TowerModel& model = towerModel(towerType);
    // The base hangs HEIGHT below the tower's own object, and the top and the level markers are
    // children of the base, so they move with it.
    Object& base = addModel(object(), "Base", model.base, {0, -HEIGHT, 0});
    top = &addModel(base, "Top", model.top, model.topPosition);
    top->rotation = euler(0, 180, 0);
    levelMarkers = &base.addChild("LevelMarkers");
    levelMarkers->position = {0, TowerModel::PLINTH_HEIGHT + 0.06f, -0.76f};
    progressBar = FloatingBar::build(object(), {0, 1.3f, 0}, {1.4f, 0.2f}, theme::GREEN);
    progressBar.whole->setActive(false);
}

void Tower::showProgressBar() {
    // One bar serves upgrades and other timed work, so its color is chosen again at every call.
    progressBar.paint->tint = isUpgrading ? theme::TEXT_GOOD : theme::GOLD;
    progressBar.show(workProgress());
    progressBar.whole->setActive(true);
}

// Adds one dot per call, then spaces the whole row again around its middle. Three dots stand at
// -0.34, 0 and 0.34; from six dots on, the pitch shrinks (1.7 / 6 = 0.283) to keep the row within
// DOT_ROW.
void Tower::updateLevelMarkers() {
    addModel(*levelMarkers, "Dot", levelDotModel()).scale = Vec3{DOT_SIZE};
    const auto& dots = levelMarkers->children();
    const float pitch = std::min(DOT_PITCH, DOT_ROW / float(dots.size()));
    for (size_t i = 0; i < dots.size(); ++i)
        dots[i]->position.x = pitch * (float(i) - float(dots.size() - 1) / 2);
}

void AttackTower::onCreate() {
    surgePlus = &object().addChild("SurgePlus");
    surgePlus->position = {0.68f, 0.7f, 0.5f};
    surgePlus->facesCamera = true;
    for (const auto& [size, color] : {std::pair{0.5f, theme::INK}, std::pair{0.4f, theme::TEXT_GOOD}}) {
        Object& layer = surgePlus->addChild("Plus");
        layer.scale = Vec3{size};
        // The two layers get different depths, 0.5 and 0.4, so that they do not lie in one plane.
        layer.position.z = size;
        layer.add<MeshRenderer>(plusModel(), color);
    }
    surgePlus->setActive(false);
}

void TeleportTower::onCreate() {
    countdown = &object().addChild("Countdown").add<WorldText>("", theme::TITLE.sized(90));
    countdown->object().position.y = 1;

    const Color color = towerModel(towerType).color;
    // The lambda is mutable because it owns the random generator, whose state moves on with each
    // particle. Particles start on a ring 1.4 to 2 units out and are given the opposite vector,
    // which points back to the center.
    suction = &object().addChild("Suction").add<ParticleEmitter>(sparkModel(), [color, scatter = Random{3}]() mutable {
        const Vec3 from = euler(0, scatter.range(0, 360), 0) * Vec3{0, 0, scatter.range(1.4f, 2)};
        return ParticleEmitter::Particle{from, -from, 0.3f, 1, color.lighter(scatter.range(0, 0.7f))};
    });
    suction->object().position.y = 0.6f;
}

} // namespace qorva
