/*
 * Opens the SDL window with its OpenGL ES context, turns SDL's events into input for the engine
 * and paces the game. `run` repeats one order: handle events, step the engine, place the input
 * method, draw if the window can be seen, then wait for the next frame. Positions pass between the
 * window, counted from the top left, and the scene, counted from the bottom left, by way of the
 * viewport that the scene is drawn in.
 */
#include "engine/platform/window.h"

#include "engine/engine.h"
#include "engine/ui/text_input.h"

#include <SDL.h>

#include <thread>

namespace qorva {
namespace {

// The mouse is passed on as one more finger, under an id of its own.
constexpr int64_t MOUSE_FINGER = -1;
constexpr float SHARE_OF_DISPLAY = 0.85f;

// Appends SDL's latest error, so it must be called before another SDL call can replace that.
[[noreturn]] void fail(const std::string& problem) { throw std::runtime_error(problem + " (" + SDL_GetError() + ")."); }

// Left to itself, SDL falls back to a driver that shows nothing.
bool hasVisibleDisplay() {
    // The driver's name is null until video has been initialized, so `open` asks only after that
    // has succeeded. A driver the user chose by the environment is accepted whatever it shows.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

} // namespace

Window::Window(Mode mode, glm::ivec2 size) {
    try {
        open(mode, size);
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so what `open` had already
        // made is released here.
        close();
        throw;
    }
}

Window::~Window() { close(); }

void Window::open(Mode mode, glm::ivec2 size) {
    // Without these two, SDL would also report a tap as a mouse click and a click as a touch, and
    // each press would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Or a word being composed is cut at 32 bytes: ten letters of Japanese.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (mode == Mode::OffScreen) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Only this priority prevails over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    // Wayland cannot work without this folder, and says so on standard error when it is tried.
    if (std::string_view{SDL_GetPlatform()} == "Linux" && !SDL_getenv("XDG_RUNTIME_DIR"))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,KMSDRM", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || (mode != Mode::OffScreen && !hasVisibleDisplay()))
        throw std::runtime_error("Qorva needs a display to open its window on, and found none.");

    display = size;
    // On a display of 1920 by 1080, a resizable window is fitted into 1632 by 918, which is 0.85
    // of each side.
    if (SDL_DisplayMode desktop; mode != Mode::OffScreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        display = {desktop.w, desktop.h};
        // Full screen from the start, since without a window manager nobody would stretch the window later.
        size = mode == Mode::FullScreen
                   ? Vec2{display}
                   : Screen::forDisplay(display.x, display.y).viewportIn(Vec2{display} * SHARE_OF_DISPLAY).size();
    }
    // These attributes apply to windows and contexts created afterwards, so they must come before
    // `SDL_CreateWindow`.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE |
                         (mode == Mode::FullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window = SDL_CreateWindow("Qorva", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    // Without a window the context stays null as well, so one test covers both failures.
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
        fail("Qorva needs OpenGL ES 3.0, which this display does not offer");
    SDL_GL_SetSwapInterval(1);
    // SDL may begin with text input on; from here on it waits until `showKeyboard` asks for it.
    SDL_StopTextInput();
    // Comes last, since a renderer needs the context that is now current.
    renderer = std::make_unique<Renderer>();
}

void Window::close() {
    // The renderer goes first, while the context that its graphics objects belong to still exists.
    // The tests below let this run after an `open` that stopped halfway.
    renderer.reset();
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    SDL_Quit();
}

glm::ivec2 Window::pixelSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    // At least 1 each way, since the conversions below divide by it.
    return glm::max(size, 1);
}

Bitmap Window::capture(Engine& engine) {
    // The picture is read from the back buffer before any swap, so capturing puts nothing on the
    // screen.
    draw(engine);
    return Renderer::readPixels(pixelSize());
}

Vec2 Window::pointSize() const {
    glm::ivec2 points{1};
    SDL_GetWindowSize(window, &points.x, &points.y);
    return Vec2{points};
}

// With 1000 by 500 pixels, a viewport from (100, 0) to (900, 500) and a screen of 1600 by 1000,
// the fraction (0.5, 0.25) becomes pixel (500, 375) once y is turned over, and then (800, 750). A
// point beside the viewport gives a position outside the screen.
Vec2 Window::toScreen(Vec2 windowFraction, const Engine& engine) const {
    const Vec2 pixels = pixelSize();
    const Rect viewport = engine.screen.viewportIn(pixels);
    return (Vec2{windowFraction.x, 1 - windowFraction.y} * pixels - viewport.min) / viewport.size() *
           engine.screen.size;
}

// Undoes `toScreen`, but ends in points: (800, 750) from the example there returns to the fraction
// (0.5, 0.25), which is then multiplied by the window's size.
Vec2 Window::toPoints(Vec2 screenPoint, const Engine& engine) const {
    const Vec2 pixels = pixelSize();
    const Rect viewport = engine.screen.viewportIn(pixels);
    const Vec2 fraction = (screenPoint / engine.screen.size * viewport.size() + viewport.min) / pixels;
    return Vec2{fraction.x, 1 - fraction.y} * pointSize();
}

std::optional<Rect> Window::fieldArea(const Engine& engine) const {
    const TextInput* field = engine.pointers.focused();
    if (!field)
        return std::nullopt;
    const Rect area = field->widget().screenRect();
    // Turning y over makes the lower corner the one with the larger y, so the corners are sorted
    // again.
    const Vec2 corner = toPoints(area.min, engine), opposite = toPoints(area.max, engine);
    return Rect{glm::min(corner, opposite), glm::max(corner, opposite)};
}

// The input method lists the words it offers beside the field that takes them, not in a corner of the window.
void Window::placeInputMethod(const Engine& engine) {
    const std::optional<Rect> area = fieldArea(engine);
    if (!area || area == placedField)
        return;
    // Remembered because this runs every frame, and SDL need hear only of a change.
    placedField = area;
    SDL_Rect rect{int(area->min.x), int(area->min.y), int(area->size().x), int(area->size().y)};
    SDL_SetTextInputRect(&rect);
}

void Window::handle(const SDL_Event& event, Engine& engine) {
    // Mouse events count in points and are divided into fractions; touch events arrive as
    // fractions already.
    const auto mouseAt = [&](int x, int y) { return toScreen(Vec2{x, y} / pointSize(), engine); };
    const auto fingerAt = [&] { return toScreen({event.tfinger.x, event.tfinger.y}, engine); };
    // A touchpad is an indirect device: its fingers move the pointer and do not touch the picture,
    // so they must not press anything.
    const auto onTouchScreen = [&] { return SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT; };
    Input& input = engine.input;

    switch (event.type) {
    case SDL_QUIT:
        engine.quit();
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            engine.notifyFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            minimizedOrHidden = true;
            break;
        // A window restored to its full size says so in place of restored, and one uncovered asks to be drawn.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
            minimizedOrHidden = false;
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.fingerDown(MOUSE_FINGER, mouseAt(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.fingerUp(MOUSE_FINGER, mouseAt(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        input.fingerMove(MOUSE_FINGER, mouseAt(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        input.turnWheel({mouseAt(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
        if (onTouchScreen())
            input.fingerDown(event.tfinger.fingerId, fingerAt());
        break;
    case SDL_FINGERMOTION:
        input.fingerMove(event.tfinger.fingerId, fingerAt());
        break;
    case SDL_FINGERUP:
        input.fingerUp(event.tfinger.fingerId, fingerAt());
        break;
    case SDL_TEXTINPUT:
        input.type({KeyStroke::Kind::Text, event.text.text});
        break;
    case SDL_TEXTEDITING:
        input.type({KeyStroke::Kind::Compose, event.edit.text});
        break;
    case SDL_TEXTEDITING_EXT:
        input.type({KeyStroke::Kind::Compose, event.editExt.text ? event.editExt.text : ""});
        // SDL leaves this text to whoever receives the event, so it is freed here, after its use.
        SDL_free(event.editExt.text);
        break;
    case SDL_KEYDOWN:
        // These keys bring no text event, so they are taken from the key itself. A held key
        // repeats, since repeated events are not filtered out.
        if (event.key.keysym.sym == SDLK_BACKSPACE)
            input.type({KeyStroke::Kind::Backspace});
        else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
            input.type({KeyStroke::Kind::Enter});
        break;
    default:
        break;
    }
}

void Window::run(Engine& engine) {
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::nanoseconds FRAME{1'000'000'000 / 60};

    // `previous` starts one frame back so that the first step gets about a sixtieth of a second,
    // not zero. `due` is when the next frame may begin: if a frame due at 0 ms ends at 50 ms, it
    // becomes 33.3 and not 16.7, which limits how much is caught up.
    Clock::time_point previous = Clock::now() - FRAME, due = Clock::now();
    while (!engine.hasQuit()) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event, engine);
        const Clock::time_point now = Clock::now();
        engine.step(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
        // After the step, which may have moved the field or the focus.
        placeInputMethod(engine);
        // Drawing is nearly all that a frame costs, and nobody would see it.
        if (!minimizedOrHidden) {
            draw(engine);
            SDL_GL_SwapWindow(window);
            ++shownFrames;
        }

        // A faster display must not speed up the rules that count frames; a late frame is not made up for.
        due = std::max(due + FRAME, Clock::now() - FRAME);
        // Waiting on events lets a restored window be noticed before the next frame.
        if (minimizedOrHidden)
            sleepOnEventsUntil(due, engine);
        else
            std::this_thread::sleep_until(due);
    }
}

void Window::sleepOnEventsUntil(std::chrono::steady_clock::time_point due, Engine& engine) {
    using namespace std::chrono;
    // Rounded up, so that 0.4 ms left still waits 1 ms and the loop does not end early. After each
    // event the remaining time is worked out anew.
    for (milliseconds left; (left = ceil<milliseconds>(due - steady_clock::now())) > 0ms;)
        if (SDL_Event event; SDL_WaitEventTimeout(&event, int(left.count())))
            handle(event, engine);
}

} // namespace qorva
