/*
 * Lays a filled star over an empty one and drives it by a single progress value: 0 hides it, 0.5
 * shows it half clear at 1.5 times its size, and 1 leaves it solid at normal size.
 */
#include "arcade/star_slot.h"

#include "art/kit.h"
#include "engine/scene/tween.h"

namespace qorva {

StarSlot StarSlot::build(Widget& parent, const Place& place) {
    StarSlot slot;
    Widget& blank = kit::image(parent, "BlankStar", place, kit::icon("star_empty")).widget();
    slot.star = &kit::image(blank, "Star", Place::fill(), kit::icon("star")).widget();
    return slot;
}

Routine StarSlot::AnimateStar() const {
    // The lambda keeps `this`, so the slot must stay at the same address until the routine has
    // finished.
    return tween(LANDING_SECONDS, [this](float t) { land(t); });
}

void StarSlot::land(float progress) const {
    star->setActive(progress > 0);
    star->alpha = progress;
    star->scale = Vec3{2 - progress};
}

} // namespace qorva
