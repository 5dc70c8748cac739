/*
 * Plays through the daily rewards calendar: what each cell shows, which cells can be claimed, what
 * a claim pays and how the calendar copes with a new day or bad data. The fixture builds a month
 * of rewards, tests alter it, and openCalendar then opens the lobby, stamps the times and serves
 * it. Cells are named by row and day, such as UpperReward5, and the upper row gives the better
 * reward. Claims are checked by the requests the server counted and by the player's data
 * afterwards.
 */
#include "lobby/collection_fixture.h"
#include "lobby/daily_rewards/daily_reward.h"

namespace qorva {
namespace {

using namespace std::chrono_literals;

struct DailyRewardsTest : CollectionFixture {
    DailyRewardsData calendar;

    /// Thirty days of 50 gold, but for a relic on the fourth; today is the fifth.
    DailyRewardsTest() {
        // Today's reward is still open, which is what puts the mark on the lobby button.
        account.claimedReward = 0;
        for (int day = 1; day <= 30; ++day)
            calendar.dailyRewards.push_back({100 + day, 2026, 3, day, RewardType::GOLD, 50});
        // Day 4 is at index 3. The relic is of level 2, which the upper row raises to 3.
        calendar.dailyRewards[3] = {104, 2026, 3, 4, RewardType::RELIC, 2, RelicType::CRIT_CHANCE};
        // One entry for each of the first three days, where 1 means that the lower reward was
        // taken. Day 3 thus has its lower cell claimed and its upper one open, and later days
        // count as unclaimed.
        calendar.userDailyRewards = {1, 0, 1};
        calendar.currentReward = 5;
    }

    void openCalendar(std::chrono::seconds nextIn = 1h) {
        openLobby();
        // Stamped after the lobby has opened, so the time that takes does not eat into the
        // countdown.
        calendar.currentTime = wireTime();
        calendar.rewardsRefreshAt = wireTime(nextIn);
        server.answer("getDailyRewards", calendar);
        tapAndWait("Daily Rewards");
    }

    DailyReward& cell(const std::string& name) { return *object(name).get<DailyReward>(); }
    std::string amountOf(const std::string& name) { return object(name).find("Amount")->get<Text>()->text(); }
};

TEST_F(DailyRewardsTest, ShowsEachDayInItsStateWithTheCountdownAfterToday) {
    calendar.dailyRewards[4].rewardValue = 250000;
    openCalendar(2h + 30s);
    EXPECT_EQ(amountOf("LowerReward3"), "50");
    EXPECT_EQ(amountOf("LowerReward5"), "250,000");
    // The upper row doubles an amount: 250,000 becomes 500,000.
    EXPECT_EQ(amountOf("UpperReward5"), "500,000");
    EXPECT_EQ(amountOf("LowerReward4"), "Level 2");
    EXPECT_EQ(amountOf("UpperReward4"), "Level 3");
    EXPECT_TRUE(cell("UpperReward3").isClaimable());
    EXPECT_EQ(cell("LowerReward6").widget().alpha, 0.4f);
    // A few frames have passed since the stamp, so the 30 seconds already read as 29.
    EXPECT_EQ(textOf("NextRewardUnlockTime"), "Next Reward<br>Available in<br><br>2 hours<br>0 minutes<br>29 seconds");
    // The countdown stands between the column of today and that of tomorrow.
    EXPECT_GT(locate("#NextRewardUnlockTime").x, cell("LowerReward5").widget().screenRect().max.x);
    EXPECT_LT(locate("#NextRewardUnlockTime").x, cell("LowerReward6").widget().screenRect().min.x);
    EXPECT_THAT(illegibleTexts(), testing::IsEmpty());

    tap("#LowerReward3");
    dismiss("You have already claimed this reward.");
    tap("#LowerReward6");
    dismiss("Your next reward is available tomorrow.");
    // Both taps are turned down by the game itself, without asking the server.
    EXPECT_EQ(server.count("claimDailyReward"), 0);
}

TEST_F(DailyRewardsTest, TodayIsInViewOnEveryDayOfTheMonth) {
    for (const int today : {1, 3, 15, 29, 30}) {
        calendar.currentReward = today;
        openCalendar();
        const Rect view = object("Calendar").asWidget()->screenRect();
        const Rect shown = cell(fmt::format("UpperReward{}", today)).widget().screenRect();
        // The overlap equals the whole cell just when all of it is in view.
        EXPECT_EQ(view.intersection(shown), shown) << today;
        for (int day = 1; day <= 30; ++day) {
            // The view must also start at the edge of a column, so that none is cut at the left.
            const Rect column = cell(fmt::format("UpperReward{}", day)).widget().screenRect();
            EXPECT_FALSE(column.min.x < view.min.x && column.max.x > view.min.x)
                << "day " << day << " is cut on " << today;
        }
    }
}

TEST_F(DailyRewardsTest, AClaimPaysOnceAndKeepsItsStampThoughTheCalendarIsClosed) {
    openCalendar();
    EXPECT_TRUE(shows("NotificationSymbol"));
    tap("#UpperReward5");
    // The first claim has no answer yet, so this second tap must not send another.
    tap("#LowerReward5");
    EXPECT_EQ(server.count("claimDailyReward"), 1);
    // Ids are 100 plus the day, and the request carries its values as text.
    EXPECT_EQ(server.last("claimDailyReward")["rewardId"], "105");
    EXPECT_EQ(server.last("claimDailyReward")["upperRow"], "1");

    server.answer("claimDailyReward", ClaimDailyRewardResponse{{}, "5", RewardType::GOLD, 100});
    step(3);
    // Closed while the reward is still being shown, which must lose neither the gold nor the
    // stamp.
    tap("#Close");
    wait(5);
    EXPECT_EQ(dataStore().gold, 1100);
    EXPECT_FALSE(shows("NotificationSymbol"));

    tap("Daily Rewards");
    // Opening again uses the calendar already loaded, so the stamp has to come from what the claim
    // changed there.
    EXPECT_EQ(server.count("getDailyRewards"), 1);
    EXPECT_EQ(object("UpperReward5").find("Stamp")->asWidget()->alpha, 1);
    tap("#UpperReward5");
    dismiss("Already Claimed");
}

TEST_F(DailyRewardsTest, OnlyTodaysClaimClearsTheLobbyButtonsMark) {
    openCalendar();
    server.answer("claimDailyReward", ClaimDailyRewardResponse{{}, "3", RewardType::GOLD, 100});
    tapAndWait("#UpperReward3");
    wait(2);
    EXPECT_TRUE(shows("NotificationSymbol")) << "today's reward is still there";
    EXPECT_EQ(dataStore().claimedReward, 0);

    // The answer set above serves this claim too, though it still carries "3", so the cell that
    // was tapped decides whether the mark goes.
    tapAndWait("#LowerReward5");
    wait(2);
    EXPECT_FALSE(shows("NotificationSymbol"));
    EXPECT_EQ(dataStore().claimedReward, 1);
}

TEST_F(DailyRewardsTest, EachKindOfRewardReachesThePlayer) {
    openCalendar();
    // Set by hand so that the relic claim can be seen to clear it, which makes the collection load
    // again.
    dataStore().allTowerAndRelicDataLoaded = true;
    // The relic comes last because it opens the dialog that dismiss closes.
    const std::pair<const char*, int> claims[] = {{"#UpperReward3", RewardType::GEMS},
                                                  {"#UpperReward5", RewardType::GOLDEN_TICKET},
                                                  {"#LowerReward5", RewardType::EXP},
                                                  {"#LowerReward4", RewardType::RELIC}};
    for (const auto& [target, type] : claims) {
        // The type in the answer decides what is paid, not the one in the calendar, where days 3
        // and 5 are gold. The 999 gold is therefore never added.
        server.answer("claimDailyReward", ClaimDailyRewardResponse{{}, "5", type, 999, 7, 2, 920, 5});
        tapAndWait(target);
    }
    dismiss("Your new Relic has been added to your account!");
    wait(5);
    const DataManager& data = dataStore();
    EXPECT_EQ(std::tuple(data.gold, data.gems, data.goldenTickets, data.exp), std::tuple(1000, 107, 3, 920));
    EXPECT_FALSE(data.allTowerAndRelicDataLoaded);
}

TEST_F(DailyRewardsTest, AFailedClaimLeavesTheCellClaimable) {
    openCalendar();
    server.refuse("claimDailyReward", "Not yet");
    tap("#LowerReward5");
    dismiss("Not yet");
    server.disconnect("claimDailyReward");
    // That this tap brings the second error shows that the refusal left the cell open.
    tap("#LowerReward5");
    dismiss("Unable to connect to the server");
    EXPECT_TRUE(cell("LowerReward5").isClaimable());
    EXPECT_FALSE(spinning());
}

TEST_F(DailyRewardsTest, EachNewDayOpensItsCellsUntilTheMonthEnds) {
    // Today counts as claimed, so the mark that appears later can only come from the new day.
    account.claimedReward = 1;
    calendar.currentReward = 28;
    openCalendar(3s);
    EXPECT_FALSE(cell("UpperReward29").isClaimable());
    // The countdown starts at three seconds, so this text can appear only after day 29 has begun
    // and a new count of a day is running.
    see("23 hours");
    EXPECT_TRUE(cell("LowerReward29").isClaimable() && cell("UpperReward29").isClaimable());
    EXPECT_FALSE(cell("LowerReward30").isClaimable());
    EXPECT_TRUE(shows("NotificationSymbol"));

    // Three days go beyond the end of the month: the last day opens and there is nothing left to
    // count down to.
    device.time += 72h;
    wait(5);
    EXPECT_TRUE(cell("LowerReward30").isClaimable());
    EXPECT_EQ(textOf("NextRewardUnlockTime"), "New Rewards<br>Available<br>Next Month!");
}

TEST_F(DailyRewardsTest, WithoutAUsableCalendarItClosesAndLoadsAgainNextTime) {
    const DailyRewardsData sound = calendar;
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { calendar.dailyRewards.clear(); }, "Almost Ready!"},
        {[&] { calendar.status = "Error"; }, "Unable to load daily rewards"},
        {[&] { calendar.currentReward = -1; }, "Unable to load daily rewards"},
        {[&] { calendar.dailyRewards[9].rewardType = 5; }, "Unable to load daily rewards"},
        {[&] { calendar.dailyRewards[3].relicId = 8; }, "Unable to load daily rewards"},
    };
    for (const auto& [fault, message] : cases) {
        // Each case starts from the intact calendar, so the faults do not add up.
        calendar = sound;
        fault();
        openCalendar();
        dismiss(message);
        EXPECT_FALSE(shows("DailyRewards"));
        // The server's count runs on through all cases, so it is compared with its value just
        // before the tap. A calendar that failed is not kept, and the next opening asks for it
        // again.
        const int loads = server.count("getDailyRewards");
        tapAndWait("Daily Rewards");
        EXPECT_EQ(server.count("getDailyRewards"), loads + 1);
    }
}

} // namespace
} // namespace qorva
