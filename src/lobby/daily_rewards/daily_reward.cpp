/*
 * Shows one reward of the calendar and moves it from waiting to claimable to claimed. The state is
 * kept in the widgets: an active `focus` means claimable and an active `clearIcon` means claimed,
 * so the setters here also decide what `isClaimable` and `isClaimed` answer. `init` sets both.
 */
#include "lobby/daily_rewards/daily_reward.h"

#include "engine/engine.h"
#include "engine/scene/tween.h"
#include "lobby/daily_rewards/reward_icon.h"
#include "lobby/relics/relic.h"

namespace qorva {

bool DailyReward::fits(const Reward& reward) {
    return reward.rewardType == RewardType::RELIC ? reward.relicId >= 0 && reward.relicId < RelicType::COUNT
                                                  : rewardIcon(reward.rewardType) != nullptr;
}

void DailyReward::init(const Reward& reward, bool claimed, int currentReward) {
    constexpr float FUTURE_ALPHA = 0.4f;
    id = reward.id;
    day = reward.day;
    dayText->setText(upperRow ? fmt::format("Day {}", reward.day) : "");

    const int64_t value = reward.rewardValue;
    if (reward.rewardType == RewardType::RELIC) {
        icon->sprite = relicIcon(reward.relicId);
        // The upper row shows the better prize: a value of 3 reads as level 4 for a relic, and 200
        // of anything else as 400.
        amountText->setText(fmt::format("Level {}", upperRow ? value + 1 : value));
    } else {
        icon->sprite = rewardIcon(reward.rewardType);
        amountText->setText(culture().grouped(double(upperRow ? value * 2 : value)));
    }

    const bool due = reward.day <= currentReward;
    widget().alpha = due ? 1 : FUTURE_ALPHA;
    setClaimable(due && !claimed);
    clearIcon->setActive(claimed);
}

void DailyReward::forceEnabled() {
    widget().alpha = 1;
    setClaimable(!isClaimed());
}

void DailyReward::setClaimable(bool claimable) {
    focus->setActive(claimable);
    collectIcon->setActive(claimable);
}

void DailyReward::markClaimed() {
    setClaimable(false);
    clearIcon->setActive(true);
    // The claimed state is already set here; the routine only animates the stamp. It runs for
    // about a second and a half, as the pause after the landing counts towards `isBeingStamped`
    // too.
    stamping = start(MarkCleared());
}

void DailyReward::showStamp(float progress) {
    clearIcon->scale = Vec3{blend(1.5f, 1.f, progress)};
    clearIcon->alpha = progress;
}

Routine DailyReward::MarkCleared() {
    co_await tween(0.5f, [this](float t) { showStamp(t); });
    co_await seconds(1);
}

} // namespace qorva
