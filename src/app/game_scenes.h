#pragma once

namespace qorva {

class Engine;

/// Tells the engine how each of the game's scenes is put together.
void defineScenes(Engine& engine);

} // namespace qorva
