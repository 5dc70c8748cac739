#pragma once

#include "engine/math.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace qorva {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int64_t finger = 0;
    Vec2 position{0};
    TouchPhase phase = TouchPhase::Began;
};

struct KeyStroke {
    /// `Compose` carries what the input method is composing, in place of what it carried before; empty when done.
    enum class Kind { Text, Backspace, Enter, Compose } kind = Kind::Text;
    std::string text = {};
};

struct WheelTurn {
    Vec2 position{0};
    /// Positive away from the player.
    float notches = 0;
};

/// Turns the platform's events, which come at any time, into touches that pass one phase a frame.
class Input {
public:
    void fingerDown(int64_t finger, Vec2 position);
    void fingerMove(int64_t finger, Vec2 position);
    void fingerUp(int64_t finger, Vec2 position);
    void turnWheel(WheelTurn turn) { queuedWheel.push_back(turn); }
    void type(KeyStroke stroke) { queuedKeys.push_back(std::move(stroke)); }

    /// Acts out a wheel turn as two fingers spreading about the pointer, from the next frame on.
    void pinch(WheelTurn turn);
    static bool isPinchFinger(int64_t finger) { return finger == PINCH_FINGER || finger == PINCH_FINGER + 1; }

    void beginFrame();
    const std::vector<Touch>& touches() const { return current; }
    const std::vector<WheelTurn>& wheelTurns() const { return wheel; }
    const std::vector<KeyStroke>& keyStrokes() const { return keys; }

private:
    static constexpr int64_t PINCH_FINGER = INT64_MIN;

    struct Contact {
        int64_t finger = 0;
        Vec2 start{0}, latest{0}, reported{0};
        int framesSeen = 0;
        bool lifted = false;
    };
    struct Pinch {
        Vec2 center{0};
        float spread = 0, target = 0;
        int framesSeen = 0;
    };

    Contact* held(int64_t finger);
    void reportContacts();
    void reportPinch();

    std::deque<Contact> contacts;
    std::optional<Pinch> wheelPinch;
    std::vector<Touch> current;
    std::vector<WheelTurn> queuedWheel, wheel;
    std::vector<KeyStroke> queuedKeys, keys;
};

} // namespace qorva
