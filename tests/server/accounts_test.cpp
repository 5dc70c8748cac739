/*
 * Exercises login, tokens, user names, review rewards, power-ups and daily rewards by sending
 * requests as two ready-made players, ann and bob. Most tests change something through one route
 * and read it back through another, so they check what the server stored and not just what it
 * answered. Time is the fixture's `now`, which a test moves forward by hand. Steps within a test
 * build on each other, since gold, points and claims carry over from line to line.
 */
#include "core/records/progression.h"
#include "core/records/wire.h"
#include "server/server_test.h"

namespace qorva::server {
namespace {

using Accounts = ServerTest;

TEST_F(Accounts, OnlyAKnownInstallationGetsAToken) {
    // Each stranger gets one half right: a known device with an unknown guid, then Ann's guid on
    // another device. Both halves have to match. The login still reports success, and only the
    // empty newToken shows that nobody was recognised.
    for (const TestForm& stranger :
         {TestForm{{"deviceId", "phone"}, {"guid", "new"}}, TestForm{{"deviceId", "tablet"}, {"guid", "guid-Ann"}}}) {
        const Response response = bob.post("/auth/v1/login", stranger);
        EXPECT_TRUE(readReply<LoginData>(response.body).succeeded());
        EXPECT_EQ(response.newToken, "");
    }
    const TestForm annsPhone{{"deviceId", "phone"}, {"guid", "guid-Ann"}};
    // From here on the bob client acts as Ann, which is why its details show her name.
    bob.token = bob.post("/auth/v1/login", annsPhone).newToken;
    EXPECT_NE(bob.token, ann.token);
    EXPECT_EQ(bob.details().username, "Ann");
    EXPECT_EQ(TestPlayer(*this, "Ann").id, ann.id) << "a repeated createAccount is the same account";
}

TEST_F(Accounts, BadTokensAreToldFromMissingOnes) {
    // Both failures share HTTP status 401, so only the errorCode in the body tells them apart: 401
    // for no token, 999 for one that is not accepted.
    const auto errorCode = [&](const std::string& token) {
        const Response response = game.answer({"/user/v1/details", {}, token});
        EXPECT_EQ(response.status, 401);
        return readReply<Error400>(response.body).errorCode;
    };
    EXPECT_EQ(errorCode(""), 401);
    EXPECT_EQ(errorCode("made-up"), 999);
    // After 31 days a token that was once valid gets the same code as an invented one.
    now += 31 * 24h;
    EXPECT_EQ(errorCode(ann.token), 999);
}

TEST_F(Accounts, SecretsNeverReachTheDisk) {
    std::string saved;
    for (const auto& file : std::filesystem::directory_iterator{folder.path})
        saved += readFile(file).value();
    // Proves that the search can find something. Without it, an empty or unreadable dump would
    // pass the checks for secrets below.
    EXPECT_NE(saved.find("Bob"), std::string::npos);
    for (const std::string& secret : {ann.token, std::string{"guid-Ann"}, std::string{"phone"}})
        EXPECT_EQ(saved.find(secret), std::string::npos) << secret;
}

TEST_F(Accounts, NamesAreUniqueBoundedAndPlain) {
    // "bob" and " Bob " show that names are compared without regard to case or outer spaces.
    // "seventeen letters" is one character over the limit of 16. The last three are malformed
    // UTF-8: a byte that never occurs, an overlong form of "<", and a three-byte sequence cut
    // after two.
    for (const char* name : {"bob", " Bob ", "", "   ", "seventeen letters", "<b>Ann", "An\nn", "Bob\u200b", "A\xff",
                             "A\xc0\xbc", "A\xe2\x82"})
        EXPECT_NE(ann.refusal("/user/v1/changeUsername", {{"username", name}}), "") << name;
    EXPECT_EQ(ann.details().username, "Ann");

    // Ann may change the case of her own name, so uniqueness does not count her against herself.
    // The second name has 16 characters but 23 bytes in UTF-8, so the limit counts characters. The
    // third must come back unchanged, quote included.
    for (const char* name : {"ANN", "Ålëx Ålëx Ålëx Å", "x'); DROP--"}) {
        ann.ask("/user/v1/changeUsername", {{"username", name}});
        EXPECT_EQ(ann.details().username, name);
    }
}

TEST_F(Accounts, AReviewIsPaidOnceAndCanBePutOff) {
    const UserData before = ann.details();
    now += 100h;
    ann.ask("/user/v1/askForReviewLater");
    EXPECT_GT(parseWireTime(ann.details().askForReviewAt), now);

    ann.ask("/user/v1/theyLeftAReview");
    // Writing 0 to position 4 between the two reviews must not earn a second reward: the next
    // reply shows 1 there again, and there is still a single mail.
    ann.ask("/user/v1/updateTutorialStatus", {{"position", 4}, {"value", 0}});
    ann.ask("/user/v1/updateTutorialStatus", {{"position", 1}, {"value", 1}});
    EXPECT_THAT(ann.ask<TutorialStatusResponse>("/user/v1/theyLeftAReview").tutorialStatus, ElementsAre(0, 1, 0, 0, 1));
    ASSERT_THAT(ann.mail(), SizeIs(1));
    EXPECT_EQ(ann.details().numMessages, 1);

    const TestForm claim{{"messageId", ann.mail()[0].id}};
    // Bob tries first, while the prize is still unclaimed, so his refusal can only be about whose
    // mail it is.
    EXPECT_NE(bob.refusal("/mail/v1/claimPrizes", claim), "");
    EXPECT_EQ(ann.ask<ClaimPrizeResponse>("/mail/v1/claimPrizes", claim).gems, 100);
    EXPECT_NE(ann.refusal("/mail/v1/claimPrizes", claim), "");
    EXPECT_EQ(ann.details().gems, before.gems + 100);
}

TEST_F(Accounts, PowerUpsNeedPointsGoldAndTheTier) {
    const TestForm lives{{"powerupId", 3}};
    const char *add = "/user/v1/addPowerup", *remove = "/user/v1/removePowerup";
    EXPECT_THAT(ann.details().gameUpgrades, IsEmpty());
    // Declarators are evaluated from left to right, so `gold` is read before the purchase that
    // yields `cost`.
    const int gold = ann.details().gold, cost = ann.ask<GameUpgradeChanged>(add, lives).goldCost;
    EXPECT_EQ(ann.details().gold, gold - cost);
    EXPECT_EQ(ann.details().gameUpgrades.at(PowerUp::EXTRA_LIVES), 1);
    EXPECT_THAT(ann.refusal(add, lives), HasSubstr("no powerup points"));
    ann.ask(remove, lives);
    // Removing the last one drops the entry altogether; it does not stay behind with a count of 0.
    EXPECT_THAT(ann.details().gameUpgrades, IsEmpty());
    EXPECT_THAT(ann.refusal(remove, lives), HasSubstr("no powerups"));

    // The table is indexed from 0, so entry 23 belongs to level 24 and entry 24 to level 25. Two
    // more fit at level 24, and the third waits for level 25. Gold is ample at first, so that the
    // level is what refuses it, and then 0, so that the price is.
    ann.own(levelExpLoopkup()[23], 1000, 0);
    ann.ask(add, lives);
    ann.ask(add, lives);
    EXPECT_THAT(ann.refusal(add, lives), HasSubstr("level 25"));
    ann.own(levelExpLoopkup()[24], 0, 0);
    EXPECT_THAT(ann.refusal(add, lives), HasSubstr("enough gold"));
    ann.own(levelExpLoopkup()[24], 1000, 0);
    ann.ask(add, lives);
    EXPECT_EQ(bob.ask<GameUpgrades>("/user/v1/getGameUpgrades", {{"userId", ann.id}}).totalPowerupsSpent, 3);
}

TEST_F(Accounts, EachDailyRewardIsClaimedOnceInEachRowWhenItsDayHasCome) {
    const char* claim = "/user/v1/claimDailyReward";
    const auto month = [&] { return ann.ask<DailyRewardsData>("/user/v1/getDailyRewards", {{"userId", ann.id}}); };
    const std::vector<Reward> days = month().dailyRewards;
    // Turns a day counted from 1 into the id at index day - 1. The ids come from `days`, read once
    // at the start, so they stay February's even after the clock moves on.
    const auto cell = [&](int day, int row) {
        return TestForm{{"rewardId", days.at(size_t(day - 1)).id}, {"upperRow", row}};
    };
    // The clock stands at 9 February 2028, in a leap year: hence 29 rewards, a refresh at the next
    // midnight, and day 10 still out of reach.
    EXPECT_THAT(days, SizeIs(29));
    EXPECT_EQ(month().rewardsRefreshAt, "2028-02-10T00:00:00Z");
    EXPECT_NE(ann.refusal(claim, cell(10, 0)), "");

    const int gold = ann.details().gold;
    ann.ask(claim, cell(1, 0));
    ann.ask(claim, cell(1, 1));
    EXPECT_NE(ann.refusal(claim, cell(1, 1)), "");
    // The two rows of day 1 together pay three times its value, and the refused repeat adds
    // nothing.
    EXPECT_EQ(ann.details().gold, gold + 3 * days[0].rewardValue);
    ann.ask(claim, cell(5, 1));
    EXPECT_EQ(ann.belongings().userRelicData.at(0).level, days[4].rewardValue + 1);
    EXPECT_EQ(month().userUpperDailyRewards.at(4), 1);
    EXPECT_EQ(month().userDailyRewards.at(4), 0);

    // Days 1 and 5 are claimed by now, yet this stays 0: it speaks of today's reward, day 9,
    // alone.
    EXPECT_EQ(ann.details().claimedReward, 0);
    ann.ask(claim, cell(9, 0));
    EXPECT_EQ(ann.details().claimedReward, 1);
    // 21 days after 9 February is 1 March, so a new month starts with nothing claimed.
    now += 21 * 24h;
    EXPECT_EQ(ann.details().claimedReward, 0);
    EXPECT_THAT(month().userDailyRewards, Each(0));
    EXPECT_NE(ann.refusal(claim, cell(2, 0)), "") << "last month's";
}

} // namespace
} // namespace qorva::server
