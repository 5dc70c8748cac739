/*
 * Records of prizes, daily rewards and mail. Types derived from Reply are read as whole answers,
 * while the rest are parts of other records or, for the two message bodies, packed as text inside
 * a Mail.
 */
#pragma once

#include "core/records/reply.h"

namespace qorva {

struct Prizes {
    int exp = 0, gold = 0, gems = 0, goldenTickets = 0, levelUpGold = 0, levelUpGems = 0, levelUpPoints = 0,
        levelsGained = 0;
    QORVA_FIELDS(exp, gold, gems, goldenTickets, levelUpGold, levelUpGems, levelUpPoints, levelsGained)
};

/// One day of the daily rewards.
struct Reward {
    int id = 0, year = 0, month = 0, day = 0, rewardType = 0, rewardValue = 0, relicId = 0;
    QORVA_FIELDS(id, year, month, day, rewardType, rewardValue, relicId)
};

struct DailyRewardsData : Reply {
    std::vector<Reward> dailyRewards = {};
    /// The claims in the lower and the upper row, by day; 1 is claimed.
    std::vector<int> userDailyRewards = {}, userUpperDailyRewards = {};
    int currentReward = 0;
    std::string rewardsRefreshAt = {}, currentTime = {};
    QORVA_FIELDS(dailyRewards, userDailyRewards, userUpperDailyRewards, currentReward, rewardsRefreshAt, currentTime)
};

struct ClaimDailyRewardResponse : Reply {
    // Text here, although Reward holds its day as a number; a JSON number in this place would fail
    // the whole reply.
    std::string day = {};
    int rewardType = 0, goldAwarded = 0, gemsAwarded = 0, goldenTicketsAwarded = 0, totalExp = 0, level = 0,
        levelUpGold = 0, levelUpGems = 0, levelUpPoints = 0;
    QORVA_FIELDS(day, rewardType, goldAwarded, gemsAwarded, goldenTicketsAwarded, totalExp, level, levelUpGold,
                 levelUpGems, levelUpPoints)
};

struct MailCount : Reply {
    int numMessages = 0;
    QORVA_FIELDS(numMessages)
};

// Since messageData is a string, reading a Mail does not look inside it: a second fromJson has to,
// and a malformed body then spoils that one message and not the list.
struct Mail {
    int id = 0, messageType = 0;
    /// A JSON document of its own: `TournamentEndedData` or `NormalMessageData`, by `MessageType`.
    std::string messageData = {};
    QORVA_FIELDS(id, messageType, messageData)
};

struct AllMail : Reply {
    std::vector<Mail> mail = {};
    QORVA_FIELDS(mail)
};

// Has no status field, so it goes through fromJson; readReply needs a Reply, whose succeeded() it
// calls.
struct NormalMessageData {
    std::string mainTitle = {}, message = {}, buttonText = {}, prizesTitle = {};
    Prizes prizes = {};
    QORVA_FIELDS(mainTitle, message, buttonText, prizesTitle, prizes)
};

struct TournamentEndedData {
    int tournId = 0;
    std::string tournDesc = {};
    int place = 0, numEntries = 0;
    Prizes prizes = {};
    QORVA_FIELDS(tournId, tournDesc, place, numEntries, prizes)
};

// Mixes totals with amounts: level and exp replace the values held before, while gold and the
// fields after it add to them.
struct ClaimPrizeResponse : Reply {
    /// The new totals.
    int level = 0, exp = 0;
    /// The amounts won.
    int gold = 0, gems = 0, goldenTickets = 0, levelUpGold = 0, levelUpGems = 0, levelUpPoints = 0;
    QORVA_FIELDS(level, exp, gold, gems, goldenTickets, levelUpGold, levelUpGems, levelUpPoints)
};

} // namespace qorva
