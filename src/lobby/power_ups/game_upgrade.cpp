/*
 * Keeps a power-up row's level and animates its points. A change stores the level first,
 * `endAnimations` then puts every point in its final state, and the one changed point is animated
 * from there.
 */
#include "lobby/power_ups/game_upgrade.h"

#include "engine/scene/tween.h"
#include "lobby/power_ups/game_customizations.h"

namespace qorva {
namespace {

constexpr float GROW_SECONDS = 1, SETTLE_SECONDS = 0.5f, SHRINK_SECONDS = 1;
constexpr float OVERSHOOT = 1.1f;

Routine Scale(Widget* point, float from, float to, float duration) {
    return tween(duration, [=](float t) { point->scale = Vec3{blend(from, to, t)}; });
}

} // namespace

void GameUpgrade::addPoint(int newLevel) {
    upgradeInfo.currentLevel = newLevel;
    endAnimations();
    // Level 3 grows the point at index 2; level 0 has no point to grow.
    if (newLevel > 0)
        start(AddPoint(onPoints.at(size_t(newLevel - 1))));
}

void GameUpgrade::removePoint(int newLevel) {
    upgradeInfo.currentLevel = newLevel;
    endAnimations();
    if (newLevel < std::ssize(onPoints))
        start(RemovePoint(onPoints.at(size_t(newLevel))));
}

Routine GameUpgrade::AddPoint(Widget* point) {
    co_await Scale(point, 0, OVERSHOOT, GROW_SECONDS);
    co_await Scale(point, OVERSHOOT, 1, SETTLE_SECONDS);
}

Routine GameUpgrade::RemovePoint(Widget* point) {
    // `endAnimations` has just hidden this point, as it lies past the new level.
    point->setActive(true);
    co_await Scale(point, 1, 0, SHRINK_SECONDS);
    point->setActive(false);
}

void GameUpgrade::endAnimations() {
    stopAllRoutines();
    int level = 0;
    for (Widget* point : onPoints) {
        // A routine stopped part way leaves its point at an in-between size.
        point->scale = Vec3{1};
        point->setActive(++level <= upgradeInfo.currentLevel);
    }
}

void GameUpgrade::onViewButtonPressed() {
    endAnimations();
    customizations->onGameUpgradeViewed(upgradeInfo);
}

} // namespace qorva
