/*
 * Sets up and takes down the engine that the tests drive, with fakes for its device, server and
 * sound. The constructor routes the log into two lists and resets the global settings, and the
 * destructor turns each exception still listed into a test failure. In between, tests look objects
 * up by name and check how texts and widgets come out on the screen.
 */
#include "support/test_game.h"

#include "core/game_settings.h"
#include "core/scenes.h"
#include "engine/ui/text.h"

#include <gtest/gtest.h>

namespace qorva {
namespace {

constexpr float SMALLEST_LEGIBLE = 23;
// A finger's width; a little is left for rounding.
constexpr float SMALLEST_TARGET = 79.5f;
constexpr char32_t ELLIPSIS = 0x2026;

} // namespace

TestGame::TestGame(const Screen& screen) : runner({device, server, audio, screen}) {
    patienceSeconds = 30;
    // The division is in whole nanoseconds, 16,666,666 a step, so 60 steps fall 40 ns short of a
    // second.
    beforeStep = [this] { device.time += std::chrono::nanoseconds{std::chrono::seconds{1}} / 60; };
    setLogSink([this](LogKind kind, std::string_view text) {
        (kind == LogKind::Exception ? exceptions : log).emplace_back(text);
    });

    gameSettings() = {};
    gameSettings().apiUrl = "https://qorva.example/prod";
    for (const char* name : {SPLASH_SCENE, LOBBY_SCENE, BATTLE_SCENE})
        runner.defineScene(name, [](Scene&) {});
    addLastingServices();
    dataStore().versions = {"1", "1", "1", "1", "1", "1", "1", "1", "1"};
}

TestGame::~TestGame() {
    // The sink holds `this`, so it goes before the lists it writes to are destroyed.
    setLogSink({});
    for (const std::string& exception : exceptions)
        ADD_FAILURE() << "The game raised an exception: " << exception;
}

void TestGame::open(const std::string& name, std::function<void(Scene&)> build) {
    runner.defineScene(name, std::move(build));
    runner.loadScene(name);
    step(2);
}

Object& TestGame::object(const std::string& name) {
    if (Object* found = scene().root.find(name))
        return *found;
    throw std::out_of_range("The scene has no object named " + name);
}

bool TestGame::logged(const std::string& line) const { return std::ranges::count(log, line) > 0; }

std::vector<std::string> TestGame::illegibleTexts() const {
    std::vector<std::string> found;
    // One small glyph or one ellipsis condemns the whole text, even an ellipsis that was written
    // into it.
    const auto illegible = [](const TextLayout::Glyph& glyph) {
        return glyph.size < SMALLEST_LEGIBLE || glyph.code == ELLIPSIS;
    };
    for (const VisibleText& visible : visibleTexts())
        if (visible.widget && std::ranges::any_of(visible.widget->get<Text>()->layout().glyphs, illegible))
            found.push_back(visible.text);
    return found;
}

size_t TestGame::drawnAt(const std::string& name) {
    const std::vector<Placed> placed = placeWidgets(scene().canvas);
    const auto found = std::ranges::find_if(placed, [&](const Placed& item) { return item.widget->name == name; });
    if (found == placed.end())
        throw std::out_of_range("Nothing named " + name + " is drawn");
    return size_t(found - placed.begin());
}

bool TestGame::fitsAFinger(Object* part) {
    // The shorter side decides: 200 by 70 fails, 80 by 80 passes.
    const Vec2 size = part->asWidget()->screenRect().size();
    return std::min(size.x, size.y) >= SMALLEST_TARGET;
}

} // namespace qorva
