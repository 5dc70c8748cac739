#pragma once

namespace qorva {

class Scene;

/// The lobby, with the screens that other parts of the game plug into it.
void buildLobbyScene(Scene& scene);

} // namespace qorva
