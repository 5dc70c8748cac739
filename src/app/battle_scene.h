#pragma once

namespace qorva {

class Scene;

/// The battle, with the screens of the folders above it plugged in.
void buildBattleScene(Scene& scene);

} // namespace qorva
