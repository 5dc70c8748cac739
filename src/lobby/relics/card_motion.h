#pragma once

#include "engine/scene/tween.h"

// How a card leaves and arrives. The card must outlive the routine.
namespace qorva {

inline constexpr float CARD_MOTION_SECONDS = 0.5f;

inline Routine ShrinkAway(Object* card) {
    return tween(CARD_MOTION_SECONDS, [card](float t) { card->scale = Vec3{1 - t}; });
}

/// Grows from nothing to full size, and rests there for as long again.
inline Routine GrowIn(Object* card) {
    return tween(2 * CARD_MOTION_SECONDS, [card](float t) { card->scale = Vec3{clamp01(2 * t)}; });
}

} // namespace qorva
