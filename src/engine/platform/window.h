#pragma once

#include "engine/render/renderer.h"

#include <chrono>
#include <memory>
#include <optional>

struct SDL_Window;
union SDL_Event;

namespace qorva {

class Engine;

/// The game's window with its GL context. Throws one plain sentence when there can be none.
class Window {
public:
    enum class Mode { Resizable, FullScreen, OffScreen };

    /// A size is given for `OffScreen` only; a real window suits itself to the display.
    explicit Window(Mode mode, glm::ivec2 size = {0, 0});
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    glm::ivec2 displaySize() const { return display; }
    glm::ivec2 pixelSize() const;

    /// Returns the number of draw calls.
    int draw(Engine& engine) { return renderer->draw(engine, pixelSize()); }
    Bitmap capture(Engine& engine);

    /// Plays at 60 frames a second until the game quits or the window is closed. While the window is minimized or
    /// hidden the game plays on, but nothing is drawn and the loop sleeps on the window's events between frames.
    void run(Engine& engine);
    /// The frames that `run` has put on the screen.
    int framesShown() const { return shownFrames; }

    /// Where the field that has the keyboard stands, in the window's points; none while no field has it.
    std::optional<Rect> fieldArea(const Engine& engine) const;

private:
    void open(Mode mode, glm::ivec2 size);
    void close();
    void handle(const SDL_Event& event, Engine& engine);
    /// Handles the events that come before `due`.
    void sleepOnEventsUntil(std::chrono::steady_clock::time_point due, Engine& engine);
    /// The window's size in the points that mouse events and the input method count in, fewer than its pixels on
    /// a dense display.
    Vec2 pointSize() const;
    Vec2 toScreen(Vec2 windowFraction, const Engine& engine) const;
    Vec2 toPoints(Vec2 screenPoint, const Engine& engine) const;
    void placeInputMethod(const Engine& engine);

    SDL_Window* window = nullptr;
    void* context = nullptr;
    glm::ivec2 display{0};
    std::unique_ptr<Renderer> renderer;
    std::optional<Rect> placedField;
    bool minimizedOrHidden = false;
    int shownFrames = 0;
};

} // namespace qorva
