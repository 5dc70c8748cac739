/*
 * Builds the lobby, then gives it pointers to the arcade, playground and tutorial, which are built
 * from it.
 */
#include "app/lobby_scene.h"

#include "arcade/arcade.h"
#include "editor/playground.h"
#include "tutorials/lobby_tutorial.h"

namespace qorva {

void buildLobbyScene(Scene& scene) {
    MainLobby& lobby = MainLobby::build(scene);
    lobby.arcade = &Arcade::build(lobby);
    lobby.playground = &Playground::build(lobby);
    lobby.lobbyTutorial = &LobbyTutorial::build(lobby);
}

} // namespace qorva
