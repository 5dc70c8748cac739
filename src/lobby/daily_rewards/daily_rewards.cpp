/*
 * Loads the month's calendar from the server, fills two rows of cells with it, counts down to the
 * next day and claims rewards. The first show() sends a request, and onDailyRewardsLoaded() checks
 * the whole reply before it builds a cell; once loaded, the same cells are reused. Days count from
 * 1 while the rows count from 0, so currentReward used as an index gives tomorrow's cell. A tapped
 * cell that can be claimed is kept in claiming until its reply pays it out or reports a failure.
 */
#include "lobby/daily_rewards/daily_rewards.h"

#include "core/records/wire.h"
#include "lobby/daily_rewards/daily_rewards_button.h"
#include "lobby/main_lobby.h"
#include "lobby/player_bar/currency_animator.h"
#include "lobby/player_bar/user_info.h"

namespace qorva {
namespace {

// Shows the larger units and drops the rest: 90061 seconds give "1 days" and "1 hours", 3725 give
// "1 hours", "2 minutes" and "5 seconds". A negative total fails each test above zero and ends as
// "0 seconds".
std::string countdownText(int64_t total) {
    const int64_t days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60, seconds = total % 60;
    if (days > 0)
        return fmt::format("{} days<br>{} hours", days, hours);
    if (hours > 0)
        return fmt::format("{} hours<br>{} minutes<br>{} seconds", hours, minutes, seconds);
    if (minutes > 0)
        return fmt::format("{} minutes<br>{} seconds", minutes, seconds);
    return fmt::format("{} seconds", std::max<int64_t>(seconds, 0));
}

} // namespace

void DailyRewards::show() {
    setActive(true);
    if (alreadyLoadedDailyRewards) {
        for (const auto* row : {&dailyRewards, &upperDailyRewards})
            std::ranges::for_each(*row, &DailyReward::settleStamp);
        // Brings the text up to date at once instead of at the next tick.
        updateRewardRefreshTimer();
        return;
    }
    loadingIcon->setActive(true);
    // Noted before the request goes out, for remainingTime.set() to use with the server's times
    // when the answer comes.
    startingSystemTime = deviceTime();
    mainLobby->serverComm->getDailyRewards(dataStore().userId, handler(&DailyRewards::onDailyRewardsLoaded),
                                           handler(&DailyRewards::onDailyRewards400));
}

void DailyRewards::onDailyRewardsLoaded(const std::string& body) {
    loadingIcon->setActive(false);
    // The calendar was opened twice before the first answer came.
    if (alreadyLoadedDailyRewards)
        return;
    const auto data = readReply<DailyRewardsData>(body);
    // An empty month needs its own test: all_of is true for an empty list, so the checks below
    // could let it through.
    if (data.succeeded() && data.dailyRewards.empty()) {
        mainLobby->modalMessage->show("Almost Ready!",
                                      "Next months Daily Rewards are being created.  Check back in 10 minutes or so.",
                                      "Ok", handler(&DailyRewards::gotoMainLobby));
        return;
    }
    const bool timesFit = parseWireTime(data.rewardsRefreshAt) && parseWireTime(data.currentTime);
    const bool rewardsFit = std::ranges::all_of(data.dailyRewards, DailyReward::fits);
    if (!rewardsFit)
        logLine("Daily Rewards : reward type not found");
    // A reply is refused whole, before any cell exists. alreadyLoadedDailyRewards then stays
    // false, so the next show() asks again.
    if (!data.succeeded() || !rewardsFit || !timesFit || data.currentReward < 0) {
        onDailyRewards400();
        return;
    }
    remainingTime.set(data.currentTime, data.rewardsRefreshAt, startingSystemTime);
    fillCalendar(data);
    // Must be set before the timer update, which returns at once while this is false.
    alreadyLoadedDailyRewards = true;
    updateRewardRefreshTimer();
    scrollToTodaysReward();
}

void DailyRewards::onDailyRewards400() {
    loadingIcon->setActive(false);
    mainLobby->showFailure(*this, "Unable to load daily rewards",
                           [this] { mainLobby->onDailyRewardsCloseButtonPressed(); });
}

void DailyRewards::gotoMainLobby() {
    mainLobby->modalMessage->hide();
    // The player may have left the calendar while the message was up; then there is nothing to
    // close.
    if (isActive())
        mainLobby->onDailyRewardsCloseButtonPressed();
}

void DailyRewards::fillCalendar(const DailyRewardsData& data) {
    // Set before the cells, which are initialised with it. Day 31 of a 30-reward month becomes 30,
    // which keeps the gap's index inside the row and selects the next-month text.
    currentReward = std::min(data.currentReward, int(data.dailyRewards.size()));
    for (const Reward& reward : data.dailyRewards) {
        dailyRewards.push_back(&addCell(reward, false, data.userDailyRewards));
        upperDailyRewards.push_back(&addCell(reward, true, data.userUpperDailyRewards));
    }
    // Comes after the last cell, because addCell() counts a row's children and a gap among them
    // would shift the claims.
    leaveGapForCountdown();
}

DailyReward& DailyRewards::addCell(const Reward& reward, bool upperRow, const std::vector<int>& claims) {
    Widget& row = upperRow ? *topRewardsPanel : *bottomRewardsPanel;
    // The child count before the new cell is added is its day less 1, the index of its claim.
    const size_t index = row.children().size();
    DailyReward& cell = DailyReward::build(row, reward, upperRow, handler(&DailyRewards::onClaimReward));
    // A claims list shorter than the month leaves the remaining days unclaimed, as does any value
    // but 1.
    cell.init(reward, index < claims.size() && claims[index] == 1, currentReward);
    finishBuilding(cell.object());
    return cell;
}

void DailyRewards::onUpdate() {
    if (ticker.tick())
        updateRewardRefreshTimer();
}

void DailyRewards::updateRewardRefreshTimer() {
    if (!alreadyLoadedDailyRewards)
        return;
    // On the last day, say 30 of 30, there is no cell at index 30 to open, so the countdown gives
    // way to a fixed text.
    if (currentReward >= std::ssize(dailyRewards)) {
        nextRewardUnlockTime->setText("New Rewards<br>Available<br>Next Month!");
        return;
    }
    const int64_t left = std::chrono::duration_cast<std::chrono::seconds>(remainingTime.left()).count();
    nextRewardUnlockTime->setText("Next Reward<br>Available in<br><br>" + countdownText(left));
    if (left <= 0)
        startNextDay();
}

// Needs currentReward below the row length, which updateRewardRefreshTimer() has checked. On day 5
// it enables index 5, day 6, in both rows, and only then moves the number on.
void DailyRewards::startNextDay() {
    dailyRewards.at(size_t(currentReward))->forceEnabled();
    upperDailyRewards.at(size_t(currentReward))->forceEnabled();
    ++currentReward;
    remainingTime.extend(std::chrono::hours{24});
    // Anything but 1 brings the lobby button's mark back on refresh.
    dataStore().claimedReward = 0;
    mainLobby->dailyRewardsButton->refresh();
}

// One claim runs at a time, because the reply handlers learn which cell was meant from claiming
// alone. Taps during a claim are dropped without a click sound.
void DailyRewards::onClaimReward(DailyReward& cell) {
    if (claiming || cell.isBeingStamped())
        return;
    mainLobby->click();
    if (cell.isClaimable()) {
        claiming = &cell;
        loadingIcon->setActive(true);
        mainLobby->serverComm->claimDailyReward(cell.id, cell.upperRow ? 1 : 0,
                                                handler(&DailyRewards::onClaimDailyReward),
                                                handler(&DailyRewards::onClaimDailyReward400));
    } else if (cell.isClaimed()) {
        mainLobby->showNotice("Already Claimed", "You have already claimed this reward.");
    } else {
        mainLobby->showNotice("Daily Reward", "Your next reward is available tomorrow. Come back then to claim it.");
    }
}

void DailyRewards::onClaimDailyReward(const std::string& body) {
    // Cleared before the reply is read, so a refused claim also leaves the calendar open to new
    // taps.
    DailyReward* cell = std::exchange(claiming, nullptr);
    loadingIcon->setActive(false);
    const auto claim = readReply<ClaimDailyRewardResponse>(body);
    if (!claim.succeeded()) {
        mainLobby->showNotice("Oh no :(", claim.errorMessage);
        return;
    }
    mainLobby->audioManager->Play(LobbyAudio::BUY_COINS_GEMS);
    payOut(claim);
    // A past day's reward leaves today's still to be claimed, and the lobby button's mark with it.
    if (cell->day == currentReward)
        dailyRewardClaimed();
    // Reached only after a successful reply; a refused or failed claim leaves the cell unmarked.
    cell->markClaimed();
}

void DailyRewards::onClaimDailyReward400() {
    claiming = nullptr;
    loadingIcon->setActive(false);
    mainLobby->showNotice("Oh No :(", UNABLE_TO_CONNECT);
}

// Amounts come from the reply, not from the cell. Experience is passed on as the new total with
// the level and its bonuses, while the currencies pass the amount awarded.
void DailyRewards::payOut(const ClaimDailyRewardResponse& claim) {
    using enum CurrencyAnimator::CurrencyType;
    switch (claim.rewardType) {
    case RewardType::GOLD:
        mainLobby->currencyAnimator->animate(GoldCoin, claim.goldAwarded);
        break;
    case RewardType::GEMS:
        mainLobby->currencyAnimator->animate(Gems, claim.gemsAwarded);
        break;
    case RewardType::GOLDEN_TICKET:
        mainLobby->currencyAnimator->animate(GoldenTicket, claim.goldenTicketsAwarded);
        break;
    case RewardType::EXP:
        mainLobby->userInfo->updateLevelExp(claim.totalExp, claim.level, claim.levelUpGold, claim.levelUpGems,
                                            claim.levelUpPoints);
        break;
    case RewardType::RELIC:
        // The account has gained a relic, so the tower and relic data no longer counts as loaded.
        dataStore().allTowerAndRelicDataLoaded = false;
        mainLobby->showNotice("Sweeeeet!", "Your new Relic has been added to your account!");
        break;
    }
}

void DailyRewards::dailyRewardClaimed() {
    dataStore().claimedReward = 1;
    mainLobby->dailyRewardsButton->refresh();
}

} // namespace qorva
