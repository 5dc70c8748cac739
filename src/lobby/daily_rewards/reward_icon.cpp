/*
 * Picks an icon by reward number; the order of the names must match those numbers.
 */
#include "lobby/daily_rewards/reward_icon.h"

namespace qorva {

Sprite rewardIcon(int rewardType) {
    constexpr std::array NAMES{"gold", "gems", "golden_ticket", "exp"};
    return rewardType >= 0 && rewardType < std::ssize(NAMES) ? kit::icon(NAMES[size_t(rewardType)]) : nullptr;
}

} // namespace qorva
