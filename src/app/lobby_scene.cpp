#include "app/lobby_scene.h"

#include "arcade/arcade.h"

namespace qorva {

void buildLobbyScene(Scene& scene) {
    MainLobby& lobby = MainLobby::build(scene);
    lobby.arcade = &Arcade::build(lobby);
}

} // namespace qorva
