/*
 * Routes touches, wheel turns and key strokes to the controls of a canvas. A touch that begins
 * picks one control to press and one to drag, and both stay with that finger's gesture until it
 * ends, wherever the finger goes. Key strokes go to the focused field, which each new touch clears
 * before the controls hear of the press. The keyboard is settled last, once touches and keys have
 * had their say.
 */
#include "engine/ui/pointer_router.h"

#include "engine/engine.h"
#include "engine/ui/text_input.h"

namespace qorva {
namespace {

// Starts at the widget itself and climbs, stopping at the first control that accepts.
template <class Test> Control* nearestControl(const Widget* widget, Test accepts) {
    for (; widget; widget = widget->parentWidget())
        if (widget->control() && accepts(*widget->control()))
            return widget->control();
    return nullptr;
}

Control* pressTarget(const Widget* hit) { return nearestControl(hit, std::mem_fn(&Control::wantsPresses)); }

} // namespace

Widget* widgetAt(Widget& canvas, Vec2 point) {
    Widget* hit = nullptr;
    // The last match wins, so widgets placed later take precedence. The clip is tested in screen
    // coordinates, the rectangle in the widget's own.
    for (const Placed& item : placeWidgets(canvas))
        if (item.takesTouches && item.widget->control() && item.clip.contains(point) &&
            item.rect.contains(item.toScreen.unmap(point)))
            hit = item.widget;
    return hit;
}

TextInput* PointerRouter::focused() const {
    // The cast holds because only setFocus stores anything but null, and it takes a TextInput.
    return focus && focus->isActive() ? static_cast<TextInput*>(focus.get()) : nullptr;
}

void PointerRouter::setFocus(TextInput* field) { focus = field; }

void PointerRouter::dispatch(Input& input, Widget& canvas) {
    for (const Touch& touch : input.touches()) {
        if (Input::isPinchFinger(touch.finger))
            continue;
        guarded([&] {
            if (touch.phase == TouchPhase::Began)
                begin(touch, canvas);
            else if (touch.phase == TouchPhase::Ended)
                end(touch, canvas);
            else
                move(touch);
        });
    }
    for (const WheelTurn& turn : input.wheelTurns()) {
        // The test itself turns the wheel, so controls are tried outwards until one uses it;
        // otherwise the turn becomes a pinch.
        const auto scrolls = [&](Control& control) { return control.wheelTurned(turn.notches); };
        if (!nearestControl(widgetAt(canvas, turn.position), scrolls))
            input.pinch(turn);
    }
    // Focus is asked for anew at each stroke, as the one before may have changed it.
    for (const KeyStroke& stroke : input.keyStrokes())
        if (TextInput* field = focused())
            guarded([&] { field->receive(stroke); });

    if (const bool wanted = focused() != nullptr; wanted != std::exchange(keyboardShown, wanted))
        platform().showKeyboard(wanted);
}

void PointerRouter::begin(const Touch& touch, Widget& canvas) {
    const Widget* hit = widgetAt(canvas, touch.position);
    Control* pressed = pressTarget(hit);
    // May be the same control as `pressed`, as with a Slider, which is then told of the press
    // once.
    Control* dragged = nearestControl(hit, std::mem_fn(&Control::wantsDrags));
    gestures[touch.finger] = {pressed, dragged, touch.position, touch.position};
    focus = nullptr;
    // A finger on a row also stops the list that glides under it.
    if (dragged && dragged != pressed)
        dragged->pointerPressed(touch.position);
    if (pressed)
        pressed->pointerPressed(touch.position);
}

void PointerRouter::move(const Touch& touch) {
    Gesture& gesture = gestures[touch.finger];
    Control* dragged = gesture.dragged.get();
    if (!dragged || !dragged->isActive())
        return;
    if (!gesture.dragging && glm::distance(touch.position, gesture.start) > dragged->dragThreshold()) {
        gesture.dragging = true;
        // The drag takes the touch away: the pressed control is released without a click and
        // forgotten, so that end() does not release it again.
        if (gesture.pressed && gesture.pressed != dragged)
            std::exchange(gesture.pressed, nullptr)->pointerReleased(false);
    }
    // `latest` moves only while dragging, so the first step covers the whole way from the start,
    // threshold included.
    if (gesture.dragging)
        dragged->pointerDragged(touch.position, touch.position - std::exchange(gesture.latest, touch.position));
}

void PointerRouter::end(const Touch& touch, Widget& canvas) {
    // Taken out before any handler runs, so a failing one leaves no stale gesture behind.
    const Gesture gesture = std::exchange(gestures[touch.finger], {});
    gestures.erase(touch.finger);
    if (gesture.dragging && gesture.dragged)
        gesture.dragged->dragEnded();
    // A click needs the finger to lift where a new press would reach the same control.
    if (gesture.pressed)
        gesture.pressed->pointerReleased(gesture.pressed == pressTarget(widgetAt(canvas, touch.position)));
}

} // namespace qorva
