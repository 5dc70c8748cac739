#pragma once

#include "core/records/player_map.h"

// The editor plays no battle, so of a configuration it fills in only the map and the camera's limit.
namespace qorva {

Config configUsingPlayerMap(const PlayerMap& map);

/// A square of ground in the middle of an empty grid.
Config configUsingDefaults();

} // namespace qorva
