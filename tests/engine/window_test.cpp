#include "engine/platform/window.h"
#include "support/test_game.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <sanitizer/lsan_interface.h>

namespace qorva {
namespace {

/// Sends the window's events at the frames the test gives, as a desktop would, and notes each frame.
class DesktopStandIn : public Component {
public:
    struct Frame {
        int shownBefore;
        double gameTime, realTime;
    };

    DesktopStandIn(const Window& display, std::map<int, std::vector<SDL_WindowEventID>> script)
        : window(display), events(std::move(script)) {}

    std::vector<Frame> frames;
    std::vector<bool> focus;

private:
    void onUpdate() override {
        frames.push_back({window.framesShown(), engine().time.game, engine().time.real});
        for (const SDL_WindowEventID kind : events[int(frames.size())]) {
            SDL_Event event{};
            event.type = SDL_WINDOWEVENT;
            event.window.event = kind;
            SDL_PushEvent(&event);
        }
        if (int(frames.size()) == events.rbegin()->first)
            engine().quit();
    }
    void onFocus(bool focused) override { focus.push_back(focused); }

    const Window& window;
    std::map<int, std::vector<SDL_WindowEventID>> events;
};

TEST(Window, DrawsNothingWhileMinimizedOrHiddenButKeepsTheGameAndItsFocusGoing) {
    TestGame game;
#ifdef __SANITIZE_ADDRESS__
    // The GL driver never frees some of its tables.
    const __lsan::ScopedDisabler driverLeaks;
#endif
    Window display{Window::Mode::OffScreen, {64, 36}};
    std::map<int, std::vector<SDL_WindowEventID>> script{
        {3, {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}},
        {12, {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}},
        {16, {SDL_WINDOWEVENT_HIDDEN}},
        {24, {SDL_WINDOWEVENT_SHOWN}},
        {28, {SDL_WINDOWEVENT_MINIMIZED}},
        // Restored to the full size it had.
        {32, {SDL_WINDOWEVENT_MAXIMIZED}},
        {36, {}},
    };
    auto& desktop = game.scene().controllers.addChild("Desktop").add<DesktopStandIn>(display, std::move(script));
    display.run(engine());

    const std::vector<DesktopStandIn::Frame>& frames = desktop.frames;
    ASSERT_EQ(frames.size(), 36u);
    // An event sent in one frame is seen before the next.
    for (size_t frame = 1; frame < frames.size(); ++frame) {
        const size_t number = frame + 1;
        const bool hidden =
            (number > 4 && number <= 13) || (number > 17 && number <= 25) || (number > 29 && number <= 33);
        SCOPED_TRACE(number);
        EXPECT_EQ(frames[frame].shownBefore - frames[frame - 1].shownBefore, hidden ? 0 : 1);
        EXPECT_GT(frames[frame].gameTime, frames[frame - 1].gameTime);
    }
    // Frames keep their pace, since some rules count them, shown or not. A late frame may be followed at once by the
    // next, so the pace is measured over several: SPAN frames take at least SPAN - 2 frames' time, however busy the
    // machine.
    constexpr size_t SPAN = 6;
    for (size_t frame = SPAN; frame < frames.size(); ++frame) {
        SCOPED_TRACE(frame + 1);
        EXPECT_GE(frames[frame].realTime - frames[frame - SPAN].realTime, double(SPAN - 2) / 60 - 1e-3);
    }
    EXPECT_THAT(desktop.focus, testing::ElementsAre(false, true));
}

} // namespace
} // namespace qorva
