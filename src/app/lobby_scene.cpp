#include "app/lobby_scene.h"

#include "arcade/arcade.h"
#include "editor/playground.h"

namespace qorva {

void buildLobbyScene(Scene& scene) {
    MainLobby& lobby = MainLobby::build(scene);
    lobby.arcade = &Arcade::build(lobby);
    lobby.playground = &Playground::build(lobby);
}

} // namespace qorva
