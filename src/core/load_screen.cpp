/*
 * Covers a scene change: an endless routine copies the engine's load progress to the bar, and a
 * fade later uncovers the screen and calls back.
 */
#include "core/load_screen.h"

#include "core/scenes.h"
#include "engine/scene/tween.h"

namespace qorva {
namespace {

constexpr float FADE_SECONDS = 0.5f;

} // namespace

void LoadScreen::loadScene(const std::string& scene) {
    // Ends a fade still under way, which would go on lowering alpha and then call its callback.
    stopAllRoutines();
    widget().alpha = 1;
    engine().loadSceneInBackground(scene);
    start(ShowProgress());
}

Routine LoadScreen::ShowProgress() {
    for (;;) {
        // The division makes the bar full at `LOADED_PROGRESS`.
        progressBar->setValue(engine().loadProgress() / Engine::LOADED_PROGRESS);
        co_await nextFrame();
    }
}

void LoadScreen::fadeOut(std::function<void()> done) { start(FadeOut(std::move(done))); }

Routine LoadScreen::FadeOut(std::function<void()> done) {
    co_await fade(&widget(), 1, 0, FADE_SECONDS);
    done();
}

void LobbyLoadScreen::fadeOutToLobbyScreen(bool showingChangeUsername) {
    fadeOut([this, showingChangeUsername] { onDoneFading(showingChangeUsername); });
}

void LobbyLoadScreen::loadGame() { loadScene(BATTLE_SCENE); }

} // namespace qorva
