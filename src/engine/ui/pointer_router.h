#pragma once

#include "engine/input/input.h"
#include "engine/ui/control.h"

#include <map>

namespace qorva {

class TextInput;

/// The frontmost widget that takes touches at a point of the screen, if any.
Widget* widgetAt(Widget& canvas, Vec2 point);

/// Hands a frame's touches, wheel turns and key strokes to the controls they are meant for.
class PointerRouter {
public:
    void dispatch(Input& input, Widget& canvas);

    TextInput* focused() const;
    void setFocus(TextInput* field);

private:
    struct Gesture {
        Handle<Control> pressed, dragged;
        Vec2 start{0}, latest{0};
        bool dragging = false;
    };

    void begin(const Touch& touch, Widget& canvas);
    void move(const Touch& touch);
    void end(const Touch& touch, Widget& canvas);

    std::map<int64_t, Gesture> gestures;
    Handle<Control> focus;
    bool keyboardShown = false;
};

} // namespace qorva
