/*
 * Drives the game one frame at a time. `step` advances the clocks, hands input to the canvas, runs
 * component callbacks and due routines, and only then frees destroyed objects and changes the
 * scene, so a load asked for by a callback does not destroy the scene beneath it. Scene builders
 * are registered by name, and a load only records which one to run.
 */
#include "engine/engine.h"

#include "engine/net/http.h"

namespace qorva {
namespace {

constexpr float LONGEST_FRAME = 1.f / 3;

// Scenes are built in one go; these frames let a loading cover be drawn first, with its bar empty and then full.
constexpr int BACKGROUND_LOAD_FRAMES = 2;

Engine* running = nullptr;

} // namespace

Engine& engine() { return *running; }

Screen Screen::forDisplay(int width, int height) {
    const float aspect = float(std::max(width, 1)) / float(std::max(height, 1));
    // Displays of 16:9 or wider fix the height and the rest fix the width: 2400 by 1080 gives 2400
    // by 1080, while 2048 by 1536 gives 1920 by 1440.
    if (aspect * MIN_HEIGHT >= MIN_WIDTH)
        return {{std::min(std::round(MIN_HEIGHT * aspect), MAX_WIDTH), MIN_HEIGHT}};
    return {{MIN_WIDTH, std::min(std::round(MIN_WIDTH / aspect), MAX_HEIGHT)}};
}

Rect Screen::viewportIn(Vec2 windowSize) const {
    // A screen of 1920 by 1080 in a window of 1280 by 800 scales by 2/3 to 1280 by 720, leaving 40
    // pixels above and below.
    const Vec2 fitted = glm::max(glm::round(size * std::min(windowSize.x / size.x, windowSize.y / size.y)), 1.f);
    const Vec2 corner = glm::floor((windowSize - fitted) * 0.5f);
    return {corner, corner + fitted};
}

Engine::Engine(const Setup& setup)
    : platform(setup.platform), http(setup.http), screen(setup.screen), mixer(setup.audio),
      preferences(platform.dataFolder() / "preferences.txt"), random(setup.seed),
      survivorRoot(std::make_unique<Object>("Survivors")), current(std::make_unique<Scene>("", screen.size)) {
    if (running)
        throw std::logic_error("Only one engine can run at a time");
    running = this;
}

Engine::~Engine() {
    // Both object trees go while `running` is still set, so code run by their destruction can
    // still call `engine()`.
    current.reset();
    survivorRoot.reset();
    running = nullptr;
}

void Engine::defineScene(std::string name, std::function<void(Scene&)> build) {
    sceneBuilders[std::move(name)] = std::move(build);
}

void Engine::loadScene(std::string name) {
    if (!sceneBuilders.contains(name))
        throw std::invalid_argument("There is no scene named " + name);
    pendingLoad = {std::move(name), 0};
}

void Engine::loadSceneInBackground(std::string name) {
    if (pendingLoad)
        return;
    loadScene(std::move(name));
    pendingLoad->framesLeft = BACKGROUND_LOAD_FRAMES;
}

float Engine::loadProgress() const {
    return pendingLoad && pendingLoad->framesLeft == BACKGROUND_LOAD_FRAMES ? 0 : LOADED_PROGRESS;
}

void Engine::step(float realSeconds) {
    time.realDelta = std::min(realSeconds, LONGEST_FRAME);
    time.delta = time.realDelta * timeScale;
    time.real += time.realDelta;
    time.game += time.delta;
    routines.beginFrame(time.game);

    input.beginFrame();
    pointers.dispatch(input, current->canvas);
    callbacks.startNewcomers();
    callbacks.update();
    http.poll();
    routines.resumeDue();
    callbacks.createStragglers();
    callbacks.freeDestroyed();
    changeSceneIfDue();
    current->canvas.rebuildLayout();

    // The list is emptied first, as an action may queue another; that one runs next frame.
    for (const auto& action : std::exchange(endOfFrame, {}))
        guarded(action);
}

void Engine::changeSceneIfDue() {
    // A background load asked for by a callback returns here twice, with 2 and 1 frames left, and
    // is built in the third step; `loadScene` starts at 0 and does not wait.
    if (!pendingLoad || pendingLoad->framesLeft-- > 0)
        return;
    // Cleared before the builder runs, so a load that the builder asks for is kept for the next
    // frame.
    const std::string name = std::exchange(pendingLoad, std::nullopt)->name;
    current.reset();
    current = std::make_unique<Scene>(name, screen.size);
    guarded([&] { sceneBuilders.at(name)(*current); });
    finishBuilding(current->root);
    callbacks.createStragglers();
    callbacks.freeDestroyed();
}

void Engine::notifyAll(const std::function<void(Component&)>& notice) {
    Lifecycle::notifyAll(*survivorRoot, notice);
    Lifecycle::notifyAll(current->root, notice);
}

void Engine::notifyFocus(bool focused) {
    notifyAll([=](Component& component) { component.onFocus(focused); });
}

void Engine::quit() {
    if (!std::exchange(quitting, true))
        notifyAll([](Component& component) { component.onQuit(); });
}

} // namespace qorva
