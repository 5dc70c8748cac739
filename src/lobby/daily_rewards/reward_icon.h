#pragma once

#include "art/kit.h"

namespace qorva {

/// The picture of a `RewardType` other than a relic; null for any other number.
Sprite rewardIcon(int rewardType);

} // namespace qorva
