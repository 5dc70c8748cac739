#pragma once

#include "core/records/profile.h"

#include <array>

/// A power-up's levels come in five equal groups, each opened by a player level.
namespace qorva::tiers {

inline constexpr std::array FIRST_PLAYER_LEVELS{1, 25, 50, 75, 100};
inline constexpr int COUNT = int(FIRST_PLAYER_LEVELS.size());

inline int levelCount(const GameUpgradeItem& powerUp) { return int(powerUp.upgradeValues.size()); }
inline int pointsPerTier(const GameUpgradeItem& powerUp) { return (levelCount(powerUp) + COUNT - 1) / COUNT; }

} // namespace qorva::tiers
