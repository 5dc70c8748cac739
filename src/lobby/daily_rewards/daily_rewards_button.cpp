/*
 * Shows the button's mark unless the stored claimedReward is exactly 1.
 */
#include "lobby/daily_rewards/daily_rewards_button.h"

#include "core/data_manager.h"

namespace qorva {

void DailyRewardsButton::refresh() { notificationSymbol->setActive(dataStore().claimedReward != 1); }

} // namespace qorva
