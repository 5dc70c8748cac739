/*
 * Registers a builder function under each scene name, which has to happen before a scene is loaded
 * by that name.
 */
#include "app/game_scenes.h"

#include "app/battle_scene.h"
#include "app/lobby_scene.h"
#include "core/scenes.h"
#include "core/splash_screen.h"
#include "engine/engine.h"

namespace qorva {

void defineScenes(Engine& engine) {
    engine.defineScene(SPLASH_SCENE, SplashScreen::build);
    engine.defineScene(LOBBY_SCENE, buildLobbyScene);
    engine.defineScene(BATTLE_SCENE, buildBattleScene);
}

} // namespace qorva
