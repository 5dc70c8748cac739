#pragma once

#include "core/records/battle.h"

namespace qorva {

/// Whether the map's data fits its grid, its outer ring is closed, and any spawn points and exits lie on its ground.
bool hasSoundGrid(const Config& config);

/// Whether a battle can be built from a configuration and played to its end. The battle relies on this, and checks no
/// index or size again.
bool isPlayable(const Config& config);

} // namespace qorva
