/*
 * Shows the calendar of this month's rewards and pays them out, each in a normal or an upper row.
 * Both handlers build the calendar with thisMonthsRewards, so the ids the game is shown are the
 * ones it can claim. Claims are rows in daily_claims, keyed by those ids; claimDailyReward records
 * one before it gives the reward.
 */
#include "core/records/wire.h"
#include "server/routes.h"
#include "server/rules/belongings.h"
#include "server/rules/calendar.h"
#include "server/rules/wallet.h"

namespace qorva::server {
namespace {

using namespace std::chrono;

// Copies the content's list and cuts it to the length of the month, for example to 30 entries in
// April. The content must hold 31 entries, since resize would fill a shorter list with empty
// rewards.
std::vector<Reward> thisMonthsRewards(const Call& call) {
    const year_month month = today(call).year() / today(call).month();
    std::vector<Reward> rewards = call.content.dailyRewards;
    rewards.resize(unsigned{(month / last).day()});
    for (Reward& reward : rewards) {
        // The id comes from the full date, so a claim made last month does not count for the same
        // day of this month.
        reward.id = dailyRewardId(month / reward.day);
        reward.year = int{month.year()};
        reward.month = int(unsigned{month.month()});
    }
    return rewards;
}

DailyRewardsData getDailyRewards(Call& call) {
    refuseUnless(call.fields.number("userId") == call.player, "You can only see your own daily rewards.");
    DailyRewardsData reply{{}, thisMonthsRewards(call)};
    // Ids must be consecutive within a month, because a claim's distance from the first id is its
    // index. If the first id were 500, a claim of 504 would mark index 4, the fifth day.
    const int firstId = reply.dailyRewards.front().id;
    reply.userDailyRewards.resize(reply.dailyRewards.size());
    reply.userUpperDailyRewards.resize(reply.dailyRewards.size());
    for (const auto& [id, upperRow] : call.db.rows<int, bool>(
             "SELECT reward, upper_row FROM daily_claims WHERE player = ? AND reward BETWEEN ? AND ?", call.player,
             firstId, reply.dailyRewards.back().id))
        (upperRow ? reply.userUpperDailyRewards : reply.userDailyRewards).at(size_t(id - firstId)) = 1;
    reply.currentReward = int(unsigned{today(call).day()});
    // Midnight at the start of the next day.
    reply.rewardsRefreshAt = formatWireTime(sys_days{today(call)} + days{1});
    reply.currentTime = formatWireTime(call.now);
    return reply;
}

/// The upper row gives twice as much, or a relic one level higher.
Prizes give(Call& call, const Reward& reward, bool upperRow) {
    // A relic does not pass through the wallet, so the Prizes returned for it are empty.
    if (reward.rewardType == RewardType::RELIC) {
        giveRelic(call, reward.relicId, reward.rewardValue + (upperRow ? 1 : 0));
        return {};
    }
    // Only the amount of the reward's own type is set: 50 gold in the upper row gives 100 gold and
    // 0 of the rest.
    const auto amountOf = [&](int type) {
        return reward.rewardType == type ? reward.rewardValue * (upperRow ? 2 : 1) : 0;
    };
    return award(call, {.exp = amountOf(RewardType::EXP),
                        .gold = amountOf(RewardType::GOLD),
                        .gems = amountOf(RewardType::GEMS),
                        .goldenTickets = amountOf(RewardType::GOLDEN_TICKET)});
}

ClaimDailyRewardResponse claimDailyReward(Call& call) {
    const std::vector<Reward> rewards = thisMonthsRewards(call);
    const auto reward = std::ranges::find(rewards, call.fields.number("rewardId"), &Reward::id);
    const bool upperRow = call.fields.flag("upperRow");
    refuseUnless(reward != rewards.end(), "That reward is not one of this month's.");
    // Earlier days of the month can still be claimed. The comparison relies on ids growing with
    // the date.
    refuseUnless(reward->id <= dailyRewardId(today(call)), "That reward is not available yet.");
    // A claim that is already stored is ignored and changes no row, which refuses the request
    // before anything is given.
    refuseUnless(call.db.run("INSERT OR IGNORE INTO daily_claims VALUES (?, ?, ?)", call.player, reward->id, upperRow),
                 "You have already claimed this reward.");

    const Prizes won = give(call, *reward, upperRow);
    // Read after the reward is given, so the level and experience sent include it.
    const Wallet wallet = walletOf(call);
    return {{},
            std::to_string(reward->day),
            reward->rewardType,
            won.gold,
            won.gems,
            won.goldenTickets,
            wallet.exp,
            wallet.level,
            won.levelUpGold,
            won.levelUpGems,
            won.levelUpPoints};
}

} // namespace

void addDailyRewardRoutes(Routes& routes) {
    routes.add("/user/v1/getDailyRewards", getDailyRewards);
    routes.add("/user/v1/claimDailyReward", claimDailyReward);
}

} // namespace qorva::server
