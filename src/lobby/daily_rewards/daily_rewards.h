#pragma once

#include "lobby/daily_rewards/daily_reward.h"
#include "lobby/timing.h"

namespace qorva {

class MainLobby;

/// The month's calendar: two rewards a day, and a countdown to the next two.
class DailyRewards : public Component {
public:
    static DailyRewards& build(Widget& parent, MainLobby& lobby);

    void show();

private:
    void layOutCountdown(Widget& calendar);
    void leaveGapForCountdown();
    void scrollToTodaysReward();

    void onDailyRewardsLoaded(const std::string& body);
    void onDailyRewards400();
    void gotoMainLobby();
    void fillCalendar(const DailyRewardsData& data);
    DailyReward& addCell(const Reward& reward, bool upperRow, const std::vector<int>& claims);

    void onUpdate() override;
    void updateRewardRefreshTimer();
    void startNextDay();

    void onClaimReward(DailyReward& cell);
    void onClaimDailyReward(const std::string& body);
    void onClaimDailyReward400();
    void payOut(const ClaimDailyRewardResponse& claim);
    void dailyRewardClaimed();

    MainLobby* mainLobby = nullptr;
    Widget* loadingIcon = nullptr;
    bool alreadyLoadedDailyRewards = false;
    /// The lower and the upper row, by day less 1.
    std::vector<DailyReward*> dailyRewards, upperDailyRewards;
    /// Today's number.
    int currentReward = 0;
    /// When the calendar was asked for.
    DateTime startingSystemTime;
    Countdown remainingTime;
    SecondTicker ticker;
    DailyReward* claiming = nullptr;

    ScrollView* rightPanelScrollRect = nullptr;
    Widget *topRewardsPanel = nullptr, *bottomRewardsPanel = nullptr;
    Widget* nextDailyRewardCountdown = nullptr;
    Text* nextRewardUnlockTime = nullptr;
};

} // namespace qorva
