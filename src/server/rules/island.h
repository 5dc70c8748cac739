#pragma once

#include "core/records/tournament.h"
#include "server/content/content.h"

namespace qorva::server {

/// The battle's path search relies on the outer ring holding no ground.
bool hasClearBorder(const Scenario& map);

/// There are spawn points and exits, and each has a way to one of the other kind. Needs a clear border.
bool isPlayable(const Scenario& map);

/// The map and its rules as the lobby shows them.
Tournament describe(int id, const Scenario& scenario);

} // namespace qorva::server
