#pragma once

#include "server/content/content.h"

namespace qorva::server {

std::vector<WaveData> makeWaves(const WaveFormula& formula, const Scenario& scenario);

/// What a battle on this scenario is played from.
Config makeConfig(const Content& content, const Scenario& scenario);

/// The same, with the short first wave that the tutorial's script is timed to.
Config makeTutorialConfig(const Content& content);

} // namespace qorva::server
