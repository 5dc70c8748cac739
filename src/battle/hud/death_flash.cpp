/*
 * Flashes two red gradients at the top and bottom of the screen, with a quick rise and a slower
 * fall, and then switches itself off.
 */
#include "battle/hud/death_flash.h"

#include "art/kit.h"
#include "engine/scene/tween.h"

namespace qorva {
namespace {

constexpr float RISE_SECONDS = 0.1f, FALL_SECONDS = 0.4f;

} // namespace

DeathFlash& DeathFlash::build(Widget& parent) {
    constexpr float DEPTH = 330;
    // The same red without opacity, so the gradient fades out without changing hue.
    constexpr Color EDGE{1, 0.08f, 0.05f, 0.7f}, INNER = EDGE.withAlpha(0);
    Widget& flash = parent.addWidget("DeathFlash", Place::fill());
    kit::shape(flash, "Top", Place::top(DEPTH), {EDGE, INNER});
    kit::shape(flash, "Bottom", Place::bottom(DEPTH), {INNER, EDGE});
    flash.setActive(false);
    return flash.add<DeathFlash>();
}

void DeathFlash::showDeathFlash() {
    // A life lost during a flash starts it afresh, and the older routine can no longer hide the
    // new one early.
    stopAllRoutines();
    setActive(true);
    start(Flash());
}

Routine DeathFlash::Flash() {
    co_await fade(&widget(), 0, 1, RISE_SECONDS);
    co_await fade(&widget(), 1, 0, FALL_SECONDS);
    setActive(false);
}

} // namespace qorva
