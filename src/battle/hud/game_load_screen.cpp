/*
 * Covers the scene with a full progress bar, and hands control on once the cover has faded out.
 */
#include "battle/hud/game_load_screen.h"

#include "battle/main_manager.h"
#include "core/scenes.h"

namespace qorva {

GameLoadScreen& GameLoadScreen::build(Widget& canvas, BattleScene& battle) {
    auto& cover = LoadScreen::build<GameLoadScreen>(canvas, "GameLoadScreen");
    cover.battle = &battle;
    cover.progressBar->setValue(1);
    return cover;
}

void GameLoadScreen::gameLoaded() { fadeOut(handler(&GameLoadScreen::onDoneFading)); }

void GameLoadScreen::onDoneFading() {
    // Without a main manager the scene belongs to the editor, so playgroundUI has to be set in
    // that case.
    if (battle->mainManager)
        battle->mainManager->onLobbyLoadScreenDoneFading();
    else
        battle->playgroundUI->onLobbyLoadScreenDoneFading();
}

void GameLoadScreen::onBackToLobby() {
    setActive(true);
    loadScene(LOBBY_SCENE);
}

} // namespace qorva
