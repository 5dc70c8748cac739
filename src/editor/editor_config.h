#pragma once

#include "core/records/player_map.h"

// The battle configuration that the editor works on. It plays no battle, so towers, waves and abilities stay empty.
namespace qorva {

Config initializeConfigUsingPlayerMap(const PlayerMap& map);

/// A square of ground in the middle of an empty grid, with a new map's rules.
Config initializeConfigUsingDefaults();

} // namespace qorva
