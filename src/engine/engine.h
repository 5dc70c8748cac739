#pragma once

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"
#include "engine/random.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer_router.h"

#include <map>
#include <optional>

namespace qorva {

class HttpTransport;

/// The screen as game code sees it, with its origin at the bottom left: 1080 units high and up to 2520 wide on a wide
/// display, 1920 wide and up to 1440 high on a narrower one, so that no control shrinks on a tablet.
struct Screen {
    static constexpr float MIN_HEIGHT = 1080, MAX_HEIGHT = 1440, MIN_WIDTH = 1920, MAX_WIDTH = 2520;

    Vec2 size{MIN_WIDTH, MIN_HEIGHT};
    Rect safeArea{{0, 0}, size};

    static Screen forDisplay(int width, int height);

    /// The pixels of a window that the screen covers; the rest are bars.
    Rect viewportIn(Vec2 windowSize) const;
};

/// Runs the scenes. There is one at a time, and everything it knows of the outside comes through `Setup`.
class Engine {
public:
    static constexpr float FRAME_SECONDS = 1.f / 60;
    static constexpr float LOADED_PROGRESS = 0.9f;

    struct Setup {
        Platform& platform;
        HttpTransport& http;
        AudioDevice& audio;
        Screen screen = {};
        uint64_t seed = 1;
    };

    explicit Engine(const Setup& setup);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    void defineScene(std::string name, std::function<void(Scene&)> build);

    /// Replaces the scene at the end of this frame.
    void loadScene(std::string name);

    /// Replaces the scene after the current one has had time to show `loadProgress`.
    void loadSceneInBackground(std::string name);
    float loadProgress() const;

    /// Runs one frame, all but the drawing.
    void step(float realSeconds);

    void atEndOfFrame(std::function<void()> action) { endOfFrame.push_back(std::move(action)); }
    void notifyFocus(bool focused);
    void quit();
    bool hasQuit() const { return quitting; }

    Scene& scene() { return *current; }
    Object& survivors() { return *survivorRoot; }
    Scheduler& scheduler() { return routines; }
    Lifecycle& lifecycle() { return callbacks; }

    Platform& platform;
    HttpTransport& http;
    const Screen screen;
    AudioMixer mixer;
    Preferences preferences;
    Random random;
    Input input;
    PointerRouter pointers;

    float timeScale = 1;
    struct {
        float delta = 0, realDelta = 0;
        double game = 0, real = 0;
    } time;

private:
    struct PendingLoad {
        std::string name;
        int framesLeft = 0;
    };

    void changeSceneIfDue();
    void notifyAll(const std::function<void(Component&)>& notice);

    Scheduler routines;
    Lifecycle callbacks;
    std::map<std::string, std::function<void(Scene&)>> sceneBuilders;
    std::unique_ptr<Object> survivorRoot;
    std::unique_ptr<Scene> current;
    std::optional<PendingLoad> pendingLoad;
    std::vector<std::function<void()>> endOfFrame;
    bool quitting = false;
};

Engine& engine();

/// This frame's length in game time.
inline float deltaTime() { return engine().time.delta; }
/// The sum of all frames so far, in game time.
inline float gameTime() { return float(engine().time.game); }
/// The device's date and time.
inline DateTime deviceTime() { return engine().platform.now(); }
inline const Screen& screen() { return engine().screen; }
inline Random& rng() { return engine().random; }
inline Preferences& preferences() { return engine().preferences; }
inline Platform& platform() { return engine().platform; }
inline const Culture& culture() { return engine().platform.culture(); }
inline const std::vector<Touch>& touches() { return engine().input.touches(); }

} // namespace qorva
