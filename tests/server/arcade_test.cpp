/*
 * Plays arcade stages through the server and checks what a result earns, when it is stored and
 * what it unlocks; a last test judges star goals directly, without a server. A play is a pair of
 * requests: one opens the stage, and a later one brings the battle figures and a log of events.
 * The log strings at the top stand for a clean win, a win with one leak and a loss. The tests add
 * them up in different orders and compare gold, stars and ranks before and after.
 */
#include "server/rules/star_goals.h"
#include "server/server_test.h"

namespace qorva::server {
namespace {

constexpr const char *PLAY = "/arcade/v1/playArcadeStage", *RESULTS = "/arcade/v1/getArcadeResults";
const std::string FLAWLESS = "z|99.0|3,", ONE_LEAK = "x|9.0|0|0,z|99.0|3,", LOST = "z|99.0|0,";

struct Arcade : ServerTest {
    static TestForm stage(int zone, int number, int difficulty = 0) {
        return {{"zoneNumber", zone}, {"stageNumber", number}, {"difficulty", difficulty}};
    }

    static TestForm result(const TestForm& where, int step, const std::string& log) {
        return with(with(where, battleFigures(50, log)), {{"saveStep", step}});
    }

    // Opening the stage first is required, as a result for a stage that was never started is
    // refused. Step 2 is the one that stores the result.
    ArcadeGameResultsResponse finish(const TestForm& where, const std::string& log) {
        ann.ask(PLAY, where);
        return ann.ask<ArcadeGameResultsResponse>(RESULTS, result(where, 2, log));
    }

    // Asks the server anew at every call, so two calls around a play show the state before and
    // after it.
    Stage firstStage() { return ann.ask<StageData>("/arcade/v1/getArcadeStageData", {{"zoneNumber", 1}}).stages.at(0); }
};

TEST_F(Arcade, AResultIsBookedOnlyAtStepTwoAndOnlyOnce) {
    EXPECT_NE(ann.refusal(RESULTS, result(stage(1, 1), 2, FLAWLESS)), "") << "never started";
    const auto entry = ann.ask<JoinTournamentResponse>(PLAY, stage(1, 1));
    EXPECT_EQ(entry.starGoalsArray.at(2), firstStage().threeStarDesc);
    EXPECT_EQ(ann.ask<TournDetailsResponse>("/game/v1/getTournamentGameDetails", {{"tournId", firstStage().tournId}})
                  .config.mapData,
              firstStage().tournDetails.map_data);

    // Step 1 already works out the stars, 2 for one leak, but stores nothing: the stage, the
    // statistics and the experience are still untouched.
    EXPECT_EQ(ann.ask<ArcadeGameResultsResponse>(RESULTS, result(stage(1, 1), 1, ONE_LEAK)).achievedStars, 2);
    EXPECT_EQ(firstStage().achievedStars, 0);
    EXPECT_EQ(ann.stats().totalGamesPlayed, 0);

    const std::string answer = ann.post(RESULTS, result(stage(1, 1), 2, ONE_LEAK)).body;
    // The repeat carries a better log on purpose. Getting the first answer back word for word
    // shows that a request sent twice neither books twice nor improves the result.
    EXPECT_EQ(ann.post(RESULTS, result(stage(1, 1), 2, FLAWLESS)).body, answer);
    EXPECT_EQ(firstStage().achievedStars, 2);
    EXPECT_EQ(ann.details().exp, readReply<ArcadeGameResultsResponse>(answer).rewards.exp);
    EXPECT_EQ(ann.stats().shotsFired, 100);
}

TEST_F(Arcade, OnlyNewStarsPayAndTogetherTheyPayTheWholeReward) {
    EXPECT_EQ(finish(stage(1, 1), LOST).rewards.gold, 0);
    const int forTwo = finish(stage(1, 1), ONE_LEAK).rewards.gold;
    const auto worse = finish(stage(1, 1), LOST);
    // After a worse run the reply still reports the best stars so far, so the difference, which is
    // what pays, is 0 and not negative.
    EXPECT_EQ(worse.achievedStars - worse.previousStars, 0);
    EXPECT_EQ(worse.rewards.gold, 0);
    // The share for two stars and the share for the third must add up to the full reward exactly,
    // so rounding may not lose or add a coin.
    EXPECT_EQ(forTwo + finish(stage(1, 1), FLAWLESS).rewards.gold, firstStage().rewardGold);
    EXPECT_EQ(finish(stage(1, 1), FLAWLESS).rewards.gold, 0);

    bob.own(5000, 0, 0);
    const auto boards = bob.ask<GlobalLeaderBoardData>("/game/v1/getGlobalLeaderboardData", {{"userExp", 0}});
    EXPECT_EQ(boards.top100Players.at(0).username, "Bob");
    // Ranks count from 0: Bob leads with his 5000 experience, and Ann in second place has rank 1.
    EXPECT_EQ(ann.stats().globalRank, 1);
    // Bob has played no stage, so he is missing from the arcade board even though he tops the
    // other one.
    ASSERT_THAT(boards.top100ArcadePlayers, SizeIs(1));
    EXPECT_EQ(boards.top100ArcadePlayers[0].totalCount, 3);
    // 90 stages with 3 stars each.
    EXPECT_EQ(boards.totalStars, 270);
}

TEST_F(Arcade, StarsOpenStagesZonesAndSideRewardsOfTheirOwnDifficulty) {
    const char* collect = "/arcade/v1/collectArcadeReward";
    const TestForm top = with(stage(1, 1), {{"rewardDirection", "top"}});
    EXPECT_THAT(ann.refusal(PLAY, stage(1, 2)), HasSubstr("previous stage"));
    EXPECT_THAT(ann.refusal(PLAY, stage(2, 1)), HasSubstr("more stars"));
    EXPECT_THAT(ann.refusal(collect, top), HasSubstr("1 star"));

    int stars = 0;
    // `zones[1]` is zone 2, as the list counts from 0. Playing the stages in order matters,
    // because each one opens only after the one before it.
    for (int number = 1; stars < content.zones[1].starsRequired; ++number)
        stars += finish(stage(1, number), FLAWLESS).achievedStars;
    ann.ask(PLAY, stage(2, 1));
    // Stars from difficulty 0 open nothing at difficulty 1, neither the next zone nor the next
    // stage.
    EXPECT_NE(ann.refusal(PLAY, stage(2, 1, 1)), "");
    EXPECT_NE(ann.refusal(PLAY, stage(1, 2, 1)), "");
    for (const Zone& zone : ann.ask<ZoneData>("/arcade/v1/getArcadeZoneData").zones)
        EXPECT_EQ(zone.zoneStarsAchieved, zone.zoneNumber == 1 && zone.zoneDifficulty == 0 ? stars : 0);

    const int gold = ann.details().gold;
    ann.ask(collect, top);
    EXPECT_THAT(ann.refusal(collect, top), HasSubstr("already"));
    EXPECT_THAT(ann.refusal(collect, with(top, {{"rewardDirection", "bottom"}})), HasSubstr("no reward"));
    EXPECT_EQ(ann.details().gold, gold + firstStage().rewardTopValue);
    EXPECT_EQ(firstStage().rewardTopCollected, 1);
}

TEST(StarGoals, AreJudgedAtTheirEdgeAndOnlyInAClearedStage) {
    const auto won = [](StarGoal goal, const std::string& ending) {
        // One battle serves all the goals; only the ending differs. The score of 500 and the
        // events are chosen so that each goal in the table sits right at its limit.
        const TestForm form = battleFigures(500, "b|0.0|1,e|1.0|0,u|2.0|1|1,n|3.0|1|5,x|4.0|0|0,x|5.0|0|0," + ending);
        const FieldMap fields{form.begin(), form.end()};
        return judgeGoal(goal, BattleReport::read(Fields{fields})).achieved;
    };
    const struct {
        StarGoal::Kind kind;
        int met, missed;
    } cases[] = {{StarGoal::LIVES_LOST, 2, 1},  {StarGoal::TOWERS_BUILT, 3, 2},
                 {StarGoal::EARLY_WAVES, 1, 2}, {StarGoal::SCORE, 500, 501},
                 {StarGoal::TOWER_LEVEL, 3, 4}, {StarGoal::WITHOUT, Towers::CANNON_TOWER, Towers::RAPID_TOWER}};
    for (const auto& [kind, met, missed] : cases) {
        // An earlier loss in the same log does not spoil a later win.
        EXPECT_TRUE(won({kind, met}, LOST + "v|99.0|3," + FLAWLESS)) << kind;
        EXPECT_FALSE(won({kind, missed}, FLAWLESS)) << kind;
        // The figures meet the goal here, so the loss alone is what denies the star.
        EXPECT_FALSE(won({kind, met}, LOST)) << kind;
    }
}

} // namespace
} // namespace qorva::server
