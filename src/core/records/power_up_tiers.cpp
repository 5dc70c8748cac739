/*
 * Checks a power-up's next point against its level count and the player's level.
 */
#include "core/records/power_up_tiers.h"

#include <algorithm>

namespace qorva::tiers {

std::optional<std::string> reasonNotToAdd(const GameUpgradeItem& powerUp, int playerLevel) {
    if (powerUp.currentLevel >= levelCount(powerUp))
        return "This powerup is already max level";
    const auto opened = std::ranges::upper_bound(FIRST_PLAYER_LEVELS, playerLevel) - FIRST_PLAYER_LEVELS.begin();
    // With 10 levels a group holds 2; player level 30 opens two groups, so a power-up at level 4
    // waits for player level 50.
    if (powerUp.currentLevel < pointsPerTier(powerUp) * opened)
        return std::nullopt;
    return "You must be level " + std::to_string(FIRST_PLAYER_LEVELS.at(size_t(opened))) + " to upgrade this further";
}

} // namespace qorva::tiers
