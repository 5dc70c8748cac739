#pragma once

#include "core/records/profile.h"

#include <array>
#include <optional>

/// A power-up's levels come in five equal groups, each opened by a player level.
namespace qorva::tiers {

inline constexpr std::array FIRST_PLAYER_LEVELS{1, 25, 50, 75, 100};
inline constexpr int COUNT = int(FIRST_PLAYER_LEVELS.size());

inline int levelCount(const GameUpgradeItem& powerUp) { return int(powerUp.upgradeValues.size()); }
inline int pointsPerTier(const GameUpgradeItem& powerUp) { return (levelCount(powerUp) + COUNT - 1) / COUNT; }

/// Why the power-up cannot take another point at this player level, in the words that the player reads.
std::optional<std::string> reasonNotToAdd(const GameUpgradeItem& powerUp, int playerLevel);

} // namespace qorva::tiers
