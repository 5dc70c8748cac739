#include "app/lobby_scene.h"

#include "lobby/main_lobby.h"

namespace qorva {

void buildLobbyScene(Scene& scene) { MainLobby::build(scene); }

} // namespace qorva
