#pragma once

#include "engine/engine.h"

namespace qorva {

/// Plays the game as a player would, through the real input path, in steps of 1/60 s. Whatever it waits for in vain
/// throws, with the visible texts in the message.
///
/// A target is a visible text (whole, the topmost first), "#objectName", "@x,y" on the screen or "cell:col,row".
class Driver {
public:
    struct VisibleText {
        std::string text;
        Vec2 position{0};
        /// Null for a text in the world.
        Widget* widget = nullptr;
    };

    /// In game time.
    float patienceSeconds = 600;
    /// Called before every frame.
    std::function<void()> beforeStep;

    void step(int frames = 1);
    void wait(float seconds);
    void waitUntil(const std::string& what, const std::function<bool()>& condition);

    /// Whether a visible text contains `text` right now.
    bool sees(const std::string& text) const;
    void see(const std::string& text);
    std::vector<std::string> texts() const;
    /// From back to front.
    std::vector<VisibleText> visibleTexts() const;

    void tap(const std::string& target);
    void press(const std::string& target);
    void move(const std::string& target);
    void release();
    void drag(const std::string& from, const std::string& to);
    void type(const std::string& text);

    /// Waits for a target, and gives its place on the screen.
    Vec2 locate(const std::string& target);

    /// Whether a target is visible and uncovered right now.
    bool canTouch(const std::string& target) const;

protected:
    struct Found {
        Vec2 position{0};
        bool reachable = true;
    };
    std::optional<Found> find(const std::string& target) const;

private:
    Vec2 finger{0};
};

} // namespace qorva
