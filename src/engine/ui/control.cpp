/*
 * Turns presses and drags into state changes and reports them through optional callbacks. Button
 * remembers an accepted press until its release, and Toggle builds on that by overriding click.
 * Slider holds no value itself but reads and writes that of its ProgressBar.
 */
#include "engine/ui/control.h"

#include "engine/log.h"

namespace qorva {
namespace {

constexpr Color PRESSED_SHADE{0.82f, 0.82f, 0.82f}, DISABLED_SHADE{0.55f, 0.57f, 0.62f};

// Takes a copy, since a handler may replace itself. Guarded one by one, so that a release handler that fails still
// lets the click through.
template <class... Arguments> void call(std::function<void(Arguments...)> callback, Arguments... arguments) {
    if (callback)
        guarded([&] { callback(arguments...); });
}

} // namespace

// Leaves `held` alone: a button disabled in mid-press still reports its release, but no click.
void Button::setInteractable(bool value) {
    enabled = value;
    showState();
}

void Button::pointerPressed(Vec2) {
    if (!enabled)
        return;
    held = true;
    showState();
    call(onPress);
}

void Button::pointerReleased(bool clicked) {
    // A press refused while disabled never set `held`, so its release is ignored, even if the
    // button was enabled meanwhile.
    if (!std::exchange(held, false))
        return;
    showState();
    call(onRelease);
    // Read after onRelease, whose handler may have disabled the button.
    if (clicked && enabled)
        click();
}

void Button::click() { call(onClick); }

void Button::showState() {
    widget().shade = !enabled ? DISABLED_SHADE : held && !look ? PRESSED_SHADE : Color{};
    call(look, !enabled ? State::Disabled : held ? State::Pressed : State::Normal);
}

void Toggle::setOn(bool value) {
    on = value;
    if (mark)
        mark->setActive(on);
}

void Toggle::click() {
    setOn(!on);
    call(onChanged, on);
}

void DragArea::pointerPressed(Vec2 point) { call(onPress, point); }

void DragArea::pointerDragged(Vec2 point, Vec2) { call(onDrag, point); }

void ProgressBar::setValue(float value) {
    // NaN, as from 0 / 0 on a track without width, counts as empty.
    amount = std::isnan(value) ? 0 : clamp01(value);
    fill->setPlace(Place::span({0, 0}, {amount, 1}));
    fill->setActive(amount > 0);
}

void Slider::setValue(float value) {
    bar->setValue(value);
    knob->setPlace(Place::around({bar->value(), 0.5f}, {0, 0}, knob->size()));
}

void Slider::pointerPressed(Vec2 point) {
    call(onPress);
    pointerDragged(point, {0, 0});
}

void Slider::pointerDragged(Vec2 point, Vec2) {
    const Rect track = bar->widget().screenRect();
    const float before = value();
    setValue((point.x - track.min.x) / track.size().x);
    // Compares clamped values, so dragging on beyond an end reports nothing more.
    if (value() != before)
        call(onChanged, value());
}

void Slider::pointerReleased(bool) { call(onRelease); }

} // namespace qorva
