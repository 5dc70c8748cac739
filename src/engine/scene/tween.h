#pragma once

#include "engine/engine.h"

namespace qorva {

/// Calls `apply` with a progress from 0 up once a frame for `duration` seconds of game time, and last with exactly 1.
template <class Apply> Routine tween(float duration, Apply apply) {
    // GCC 12 destroys the captures of a lambda twice when it is written inside a co_await.
    static_assert(std::is_trivially_copyable_v<Apply>, "Capture only references, pointers and numbers");
    for (float elapsed = 0; elapsed < duration;) {
        apply(elapsed / duration);
        elapsed += deltaTime();
        co_await nextFrame();
    }
    apply(1.f);
}

/// A straight fade. The widget must outlive the routine.
inline Routine fade(Widget* widget, float from, float to, float duration) {
    return tween(duration, [=](float t) { widget->alpha = blend(from, to, t); });
}

/// Shows a widget, fades it in, lets it stay, fades it out and hides it.
inline Routine showBriefly(Widget* widget, float fadeSeconds, float staySeconds) {
    widget->setActive(true);
    co_await fade(widget, 0, 1, fadeSeconds);
    co_await seconds(staySeconds);
    co_await fade(widget, 1, 0, fadeSeconds);
    widget->setActive(false);
}

} // namespace qorva
