#pragma once

#include "art/kit.h"
#include "core/records/rewards.h"

namespace qorva {

/// One cell of the calendar: dimmed until its day, then claimable, then stamped.
class DailyReward : public Component {
public:
    static constexpr Vec2 SIZE{350, 326};

    /// Whether there is a picture for this reward.
    static bool fits(const Reward& reward);
    static DailyReward& build(Widget& row, const Reward& reward, bool upperRow,
                              std::function<void(DailyReward&)> onTap);

    void init(const Reward& reward, bool claimed, int currentReward);
    void forceEnabled();
    void markClaimed();
    /// Lands the stamp, in case the calendar was closed while it was coming down.
    void settleStamp() { showStamp(1); }

    bool isClaimable() const { return focus->isActiveSelf(); }
    bool isClaimed() const { return clearIcon->isActiveSelf(); }
    bool isBeingStamped() const { return stamping.running(); }

    int id = 0, day = 0;
    bool upperRow = false;

private:
    void setClaimable(bool claimable);
    void showStamp(float progress);
    Routine MarkCleared();

    Image* icon = nullptr;
    Text *dayText = nullptr, *amountText = nullptr;
    Widget *focus = nullptr, *collectIcon = nullptr, *clearIcon = nullptr;
    RoutineHandle stamping;
};

} // namespace qorva
