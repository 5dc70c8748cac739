/*
 * Plays arcade stage 2 to its end in several ways and checks the page of results, the log of
 * actions, the requests and what is booked in the data store. The verdict is scripted through
 * judge, which has to be called before the ending that asks for it. An ending that may still be
 * continued sends saveStep 1 and books nothing; one that is final, or leaving the page after the
 * first kind, sends saveStep 2 and books. The helpers sent and booked show these two sides.
 */
#include "arcade/arcade_content.h"
#include "arcade/game_over_screen_arcade.h"
#include "battle/battle_fixture.h"

#include <gmock/gmock.h>

namespace qorva {
namespace {

using testing::EndsWith;

struct ArcadeResultTest : testing::Test, BattleFixture {
    explicit ArcadeResultTest(const Screen& shape = {}) : BattleFixture(shape) {
        DataManager& data = dataStore();
        data.zones = sampleZones();
        data.zones[0].stages = sampleStages();
        data.arcadeZoneNumber = 1;
        data.arcadeStageNumber = 2;
        data.currentArcadeStageIndex = 1;
        // The data, the waves and the first verdict are in place before the battle is opened. A
        // test that changes the configuration afterwards opens a battle again.
        config.waves = {testWave()};
        judge(2);
        openBattle([](BattleScene& built) { built.gameOverScreenArcade = &GameOverScreenArcade::build(built); });
    }
    /// The stage had one star before.
    void judge(int stars) {
        // The first two goals are met from one and two stars on, the third never. With judge(2)
        // the stage rises from one star to two, so one is new, and 40 gold come with it.
        server.answer("getArcadeResults", ArcadeGameResultsResponse{{},
                                                                    {stars >= 1, "Survived"},
                                                                    {stars >= 2, "No life lost"},
                                                                    {false, "Sold 2 towers"},
                                                                    stars,
                                                                    1,
                                                                    {.gold = 40}});
    }
    void giveUp() {
        tap("#PauseButton");
        tap("Give Up");
    }
    void clearTheStage() {
        // The towers stand before the wave is sent; together the two are enough to stop it.
        addTower(Towers::PELLET_TOWER, 6, 8);
        addTower(Towers::PELLET_TOWER, 8, 8);
        sendWave();
        see("You cleared all the enemies!  Nice work!");
    }
    void waitForLobby() {
        waitUntil("the lobby", [&] { return scene().name() == LOBBY_SCENE; });
    }
    const std::string& sent(const std::string& field) const { return server.last("getArcadeResults")[field]; }
    static std::array<int, 3> booked() {
        // In this order: the new stars of stage 2, the stars of its zone and the gold still to be
        // claimed.
        const Zone& zone = dataStore().zones[0];
        return {zone.stages[1].newlyAchievedStars, zone.zoneStarsAchieved, dataStore().unclaimedPrizes.gold};
    }
    // The zone starts with the 12 stars of sampleZones. One star more makes 13, and the verdict's
    // prize is 40 gold.
    static constexpr std::array NOTHING{0, 12, 0}, ONE_STAR{1, 13, 40};
};

TEST_F(ArcadeResultTest, AClearedStageIsJudgedGoalByGoalAndBookedAtOnce) {
    clearTheStage();
    EXPECT_TRUE(sees("Zone 1 - Stage 2 Results"));
    see("Survived");
    // The goals are judged one after another, so the second is not there yet when the first
    // appears.
    EXPECT_FALSE(sees("No life lost"));
    see("Sold 2 towers");
    // A sound for each goal that was met, the star held before included.
    EXPECT_EQ(timesPlayed(GameAudio::ARCADE_COLLECT_STAR), 2);
    EXPECT_FALSE(sees("FREE"));
    EXPECT_THAT(illegibleTexts(), testing::IsEmpty());
    // No continue can follow, so a player who closes the game now keeps the stars and the prizes.
    EXPECT_EQ(sent("saveStep"), "2");
    EXPECT_THAT(actions(), EndsWith("k|0|0,z|3,"));
    EXPECT_EQ(booked(), ONE_STAR);

    tap("Back To Arcade");
    waitForLobby();
    // Leaving sends nothing more, and the unchanged booking below shows that the prizes were not
    // counted twice.
    EXPECT_EQ(server.count("getArcadeResults"), 1);
    EXPECT_EQ(booked(), ONE_STAR);
}

/// The results on a screen of another shape.
struct ArcadeResultShapeTest : ArcadeResultTest, testing::WithParamInterface<Vec2> {
    // The base class opens the battle in its constructor, so the shape has to be handed down to it
    // there.
    ArcadeResultShapeTest() : ArcadeResultTest(Screen{.size = GetParam()}) {}
};

TEST_P(ArcadeResultShapeTest, TheGoalsAndTheButtonsUnderThemStandTogether) {
    clearTheStage();
    const Rect goals = object("Goals").asWidget()->screenRect();
    const Rect foot = object("Foot").asWidget()->screenRect();
    const Rect title = object("StageHeader").asWidget()->screenRect();
    // A little over 20 units at 16:9; a taller screen leaves its extra room above the title and below the buttons.
    EXPECT_GT(goals.min.y, foot.max.y);
    EXPECT_LT(goals.min.y - foot.max.y, 60);
    // The room above the title about equals the room below the buttons, so the page is centred as
    // a whole.
    EXPECT_NEAR(screen().size.y - title.max.y, foot.min.y, 10);
    EXPECT_THAT(illegibleTexts(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, ArcadeResultShapeTest,
                         testing::Values(Vec2{1920, 1080}, Vec2{2520, 1080}, Vec2{1920, 1200}, Vec2{1920, 1440}),
                         [](const testing::TestParamInfo<Vec2>& shape) {
                             // GoogleTest takes letters, digits and underscores in these names.
                             // The sizes are whole numbers and print without a point, such as
                             // 1920x1080.
                             return fmt::format("{}x{}", shape.param.x, shape.param.y);
                         });

TEST_F(ArcadeResultTest, AContinueAfterGivingUpSetsTheBattleGoingAndMakesTheNextEndingFinal) {
    // The walker is kept through the pause and the continue, to show that the same battle goes on.
    const Handle<Enemy> walker = &sendWave();
    wait(2);
    giveUp();
    see("You chose to give up!");
    EXPECT_TRUE(sees("Continue the battle with more lives?"));
    EXPECT_THAT(illegibleTexts(), testing::IsEmpty());
    tap("FREE");
    tap("GO!");
    // Taken right after GO!, so a battle that stayed frozen would leave the walker in this very
    // place.
    const Vec3 frozenAt = walker->object().position;
    wait(9);
    EXPECT_NE(walker->object().position, frozenAt);

    // Fewer stars than the one already held. The second ending asks for its verdict at once, so
    // this has to be set before it.
    judge(0);
    giveUp();
    see("Sold 2 towers");
    EXPECT_FALSE(sees("FREE"));
    EXPECT_FALSE(sees("Continue the battle with more lives?"));
    EXPECT_THAT(actions(), EndsWith("q,z|0,v|3,q,z|2,"));
    EXPECT_EQ(sent("saveStep"), "2");
    // Fewer stars than before take none away.
    EXPECT_EQ(booked(), (std::array{0, 12, 40}));
    tap("Back To Arcade");
    waitForLobby();
    // One request for each ending and none for leaving, as the second ending was final and already
    // booked.
    EXPECT_EQ(server.count("getArcadeResults"), 2);
}

TEST_F(ArcadeResultTest, ALossOnLivesContinuedWithGemsAndThenClearedIsBookedAtOnce) {
    // With a single life and no towers yet, the first wave is enough to lose.
    config.lives = 1;
    config.waves = {testWave(), testWave()};
    // Exactly the price of a continue, the least that can pay for one.
    dataStore().gems = config.continueLivesGemCost;
    // Again, on one life and with a second wave to come.
    openBattle([](BattleScene& built) { built.gameOverScreenArcade = &GameOverScreenArcade::build(built); });
    sendWave();
    see("You ran out of lives!");
    see("Sold 2 towers");
    EXPECT_EQ(sent("saveStep"), "1");
    // The loss can still be continued, so neither the star nor the gold may count yet.
    EXPECT_EQ(booked(), NOTHING);

    server.answer("buyLivesWithGems", BuyLivesWithGemsResponse{{}, 4});
    tap("#GemButton");
    tap("GO!");
    wait(9);
    // Built only now, so that the first wave got through and the second is stopped.
    addTower(Towers::PELLET_TOWER, 6, 8);
    addTower(Towers::PELLET_TOWER, 8, 8);
    sendWave();
    see("You cleared all the enemies!  Nice work!");
    see("Sold 2 towers");
    EXPECT_EQ(sent("saveStep"), "2");
    EXPECT_THAT(actions(), testing::HasSubstr("z|0,g|4,"));
    EXPECT_THAT(actions(), EndsWith("z|3,"));
    EXPECT_EQ(booked(), ONE_STAR);
    // The battle has been continued once, and the final page offers no more lives.
    EXPECT_FALSE(sees("+3 Lives"));

    tap("Back To Arcade");
    waitForLobby();
    EXPECT_EQ(server.count("getArcadeResults"), 2);
    EXPECT_EQ(booked(), ONE_STAR);
}

TEST_F(ArcadeResultTest, AContinueAfterGivingUpLetsTheAbilitiesCoolDownAgain) {
    config.waves = {testWave(Enemies::BUZZ, 1, 100), testWave()};
    // The entry has to exist before it can be set.
    dataStore().gameUpgrades.resize(PowerUp::COUNT);
    dataStore().gameUpgrades[PowerUp::STARTING_SHARDS] = 20;
    // The constructor's battle began without these shards and waves, so another is opened.
    openBattle([](BattleScene& built) { built.gameOverScreenArcade = &GameOverScreenArcade::build(built); });
    const auto nuke = [&] {
        tap("#ArcaneShardsButton");
        tap(fmt::format("#Ability{}", Ability::NUKE));
        tap("Activate");
        tap("#CloseAbilities");
    };
    sendWave();
    nuke();
    giveUp();
    tap("FREE");
    tap("GO!");
    // Long enough for the nuke to be ready again, provided that its time runs on after the
    // continue.
    wait(31);
    nuke();
    // The second nuke has to be paid for as well: had it still been cooling down, more shards
    // would be left.
    EXPECT_EQ(object("ArcaneShardsButton").findComponent<Text>()->text(), "14");
}

TEST_F(ArcadeResultTest, BothStepsCanBeRetriedWithoutASecondEnding) {
    server.disconnect("getArcadeResults");
    giveUp();
    see("We were unable to contact the server to save your results");
    // Retry sends the request again, so the new answer has to be in place before the tap.
    judge(2);
    tap("Retry");
    see("Survived");

    server.refuse("getArcadeResults", "No");
    tap("Back To Arcade");
    see("Don't Save");
    // The first step was saved, but nothing counts until the leaving step has succeeded too.
    EXPECT_EQ(booked(), NOTHING);
    judge(2);
    tap("Retry");
    waitForLobby();
    // Two failures and two retries have left a single ending in the log.
    EXPECT_EQ(actions(), "q,z|0,");
    EXPECT_EQ(booked(), ONE_STAR);
}

TEST_F(ArcadeResultTest, NotSavingTheLeavingStepBooksNothing) {
    giveUp();
    see("Sold 2 towers");
    // Set after the first step has gone through, so that just the leaving step fails.
    server.disconnect("getArcadeResults");
    tap("Back To Arcade");
    tap("Don't Save");
    waitForLobby();
    // The final step was sent, but its failure and the player's choice leave the stage as it was.
    EXPECT_EQ(sent("saveStep"), "2");
    EXPECT_EQ(booked(), NOTHING);
}

TEST_F(ArcadeResultTest, NotSavingAClearanceBooksNothing) {
    server.disconnect("getArcadeResults");
    addTower(Towers::PELLET_TOWER, 6, 8);
    addTower(Towers::PELLET_TOWER, 8, 8);
    sendWave();
    tap("Don't Save");
    waitForLobby();
    // A clearance is final from the start, so there is no second step that could save it on the
    // way out.
    EXPECT_EQ(server.count("getArcadeResults"), 1);
    EXPECT_EQ(booked(), NOTHING);
}

TEST_F(ArcadeResultTest, NotSavingTheFirstStepLeavesWithoutAnotherRequest) {
    server.disconnect("getArcadeResults");
    giveUp();
    tap("Don't Save");
    waitForLobby();
    // Turning down the first step also skips the one that leaving would normally send.
    EXPECT_EQ(server.count("getArcadeResults"), 1);
    EXPECT_EQ(booked(), NOTHING);
}

} // namespace
} // namespace qorva
