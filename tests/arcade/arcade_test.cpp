/*
 * Drives the arcade inside the lobby against scripted answers, from the zones and their locks
 * through the stages and side rewards to the replay after a battle. The fixture plugs the arcade
 * into the lobby and scripts the zone and stage answers before a lobby is opened. Tests then enter
 * in one of two ways: openZone taps its way in through openArcade, while returnFromBattle fills
 * the data store itself and loads the lobby as if a battle had just ended.
 */
#include "arcade/arcade.h"
#include "arcade/arcade_content.h"
#include "lobby/lobby_fixture.h"

namespace qorva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ArcadeTest : LobbyFixture {
    explicit ArcadeTest(const Screen& shape = {}) : LobbyFixture(shape) {
        // Has to be set before the lobby is built, because the arcade is attached to it at that
        // point.
        plugIn = [](MainLobby& built) { built.arcade = &Arcade::build(built); };
        server.answer("getArcadeZoneData", ZoneData{{}, sampleZones()});
        server.answer("getArcadeStageData", StageData{{}, sampleStages()});
    }
    void openArcade() {
        openLobby();
        tap("Arcade");
        see("Meadow");
    }
    void openZone() {
        openArcade();
        tap("Meadow");
        locate("#Stage1");
    }
    void dismiss(const std::string& message, const std::string& button = "Ok") {
        see(message);
        tap(button);
    }
    /// Comes back from a first win of stage 3, with two stars and prizes that the account already holds.
    void returnFromBattle() {
        // The three places must agree: zone 1, stage 3 and index 2 all mean the third stage on
        // Easy. It had no star before, so both new ones count. The prizes are part of the
        // account's balance already, so the replay may only reveal them and not add them on top.
        DataManager& data = dataStore();
        data.zones = sampleZones();
        data.zones[0].stages = sampleStages();
        data.zones[0].stages[2].newlyAchievedStars = 2;
        data.arcadeZoneNumber = 1;
        data.arcadeStageNumber = 3;
        data.currentArcadeStageIndex = 2;
        data.unclaimedPrizes = {.exp = 50, .gold = 300, .gems = 7};
        loadLobby();
    }
    // Waits until the counting is over. A prize paid twice or not at all would leave the balance
    // off the account's, and the emptied prizes show that nothing is left to pay again.
    void expectTheServersBalance() {
        wait(10);
        EXPECT_THAT((std::array{dataStore().exp, dataStore().gold, dataStore().gems}),
                    ElementsAre(account.exp, account.gold, account.gems));
        EXPECT_EQ(dataStore().unclaimedPrizes.gold, 0);
    }
};

TEST_F(ArcadeTest, ZonesFollowTheDifficultyAndExplainTheirLocks) {
    openArcade();
    // The stars add up to 12 + 5 + 0 = 17 of 3 * 30 = 90, which leaves Peaks, at 30, locked.
    EXPECT_TRUE(sees("17 / 90") && sees("5 / 30") && sees("30 Total Stars Required To Unlock Zone"));
    EXPECT_THAT(illegibleTexts(), IsEmpty());
    tap("Peaks");
    dismiss("You need 30 total stars to unlock this zone.");
    // A locked zone is turned down without asking the server for its stages.
    EXPECT_EQ(server.count("getArcadeStageData"), 0);

    tap("Hard");
    // No stars have been won on Hard, so Dunes is locked as well, although the 17 stars on Easy
    // would have opened it.
    EXPECT_TRUE(sees("0 / 90") && sees("10 Total Stars Required"));
    // A second Preferences object reads the file, so the choice has really been written. The
    // default of 0 could not pass for it.
    EXPECT_EQ(Preferences{device.dataFolder() / "preferences.txt"}.getInt("ArcadeDifficulty", 0), 1);
    tap("Meadow");
    locate("#Stage1");
    EXPECT_FALSE(sees("Expert"));
    // The zones of Easy take up indices 0 to 2, so Meadow on Hard is 3.
    EXPECT_EQ(dataStore().currentArcadeZoneIndex, 3);
}

struct ArcadeOnAWidePhone : ArcadeTest {
    ArcadeOnAWidePhone() : ArcadeTest(Screen::forDisplay(2520, 1080)) {}
};

TEST_F(ArcadeOnAWidePhone, TheZoneCardsStandInTheMiddle) {
    openArcade();
    const Rect view = object("Zones").asWidget()->screenRect();
    const Rect first = object("Zone0").asWidget()->screenRect();
    const Rect last = object("ComingSoon").asWidget()->screenRect();
    EXPECT_GT(first.min.x - view.min.x, 100);
    // Equal gaps on the left of the first card and on the right of the last one mean that the row
    // is centred.
    EXPECT_NEAR(first.min.x - view.min.x, view.max.x - last.max.x, 1);
}

TEST_F(ArcadeTest, AnOpenStageIsPlayedAndALockedOneExplainsItself) {
    openZone();
    // Stage 3 has no star, which locks stage 4; stage 3 itself is open through the one star of
    // stage 2.
    tap("4");
    dismiss("You need to get at least 1 star in the previous stage");
    tap("#Stage3Top");
    dismiss("You need at least 1 star on the previous stage to unlock this reward.");

    tap("3");
    // The refusal must leave the page as it was, for the second tap on Play follows without
    // opening the stage again.
    server.refuse("playArcadeStage", "");
    tap("Play");
    EXPECT_THAT(illegibleTexts(), IsEmpty());
    dismiss("Entering arcade stage failed");

    server.answer("playArcadeStage", JoinTournamentResponse{{}, 0, 0, {1}, {"[1.5,2]"}, {"Survive"}});
    tap("Play");
    waitUntil("the battle", [&] { return scene().name() == BATTLE_SCENE; });
    EXPECT_EQ(server.last("playArcadeStage")["stageNumber"], "3");
    // From sampleStages, 100 plus the stage number.
    EXPECT_EQ(dataStore().tournamentData->id, 103);
    EXPECT_EQ(dataStore().arcadeStageNumber, 3);
    // The relic upgrades arrive as text, and 1.5 is the first number in "[1.5,2]".
    EXPECT_EQ(dataStore().relicUpgrade(0, 0), 1.5f);
    EXPECT_THAT(dataStore().starGoals, ElementsAre("Survive"));
}

TEST_F(ArcadeTest, ASideRewardIsCollectedOnce) {
    openZone();
    // A lost connection must not mark the reward as collected, or the second try below would find
    // no Collect button.
    server.disconnect("collectArcadeReward");
    tap("#Stage2Bottom");
    tap("Collect");
    dismiss(UNABLE_TO_CONNECT, "OK");
    tap("#Close");

    server.answer("collectArcadeReward", ArcadeRewardResponse{{}, 1, 2, 0, 4, 0});
    tap("#Stage2Bottom");
    tap("Collect");
    wait(5);
    EXPECT_EQ(server.last("collectArcadeReward")["rewardDirection"], "bottom");
    // Four gems, as in the answer: the failed try has added nothing.
    EXPECT_EQ(dataStore().gems, account.gems + 4);
    tap("#Stage2Bottom");
    see("Already collected");
    EXPECT_FALSE(shows("CollectButton"));
    EXPECT_THAT(illegibleTexts(), IsEmpty());
}

TEST_F(ArcadeTest, AStageWithAllItsStarsSaysSoAndCanStillBePlayed) {
    openZone();
    tap("#Stage1");
    see("All rewards earned!");
    EXPECT_THAT(illegibleTexts(), IsEmpty());
    EXPECT_GT(drawnAt("DarkBG"), drawnAt("PlayerBar")) << "the player bar is dimmed with the page";
    // What has been earned already is shown dimmed, yet Play below still works.
    EXPECT_EQ(object("StageDetails").find("Reward")->asWidget()->alpha, 0.3f);
    server.answer("playArcadeStage", JoinTournamentResponse{});
    tap("Play");
    waitUntil("the battle", [&] { return scene().name() == BATTLE_SCENE; });
}

TEST_F(ArcadeTest, StagesThatCannotBeDrawnLeadBackToTheLobby) {
    std::vector<Stage> badMap = sampleStages(), badReward = sampleStages();
    // A width of 4 and a height of 3 call for 12 cells where the map has 9. The next line picks a
    // reward type outside the 0 to 3 of the sample stages.
    badMap[4].tournDetails.grid_width = 4;
    badReward[4].rewardTopType = 9;
    openLobby();
    // The second round starts from the lobby that the first one fell back to, so that lobby has to
    // be usable and the bad stages must not be kept.
    for (const auto& stages : {badMap, badReward}) {
        server.answer("getArcadeStageData", StageData{{}, stages});
        tap("Arcade");
        tap("Meadow");
        dismiss("Unable to load the arcade data");
        EXPECT_TRUE(sees("Tournaments"));
    }
}

TEST_F(ArcadeTest, TheReplayWaitsForTheAccountThenShowsStarsOpensTheWayAndPaysOut) {
    returnFromBattle();
    // Stage 3 of ten: one stage has gone by, of the four that lie beyond the view.
    EXPECT_FLOAT_EQ(object("Stages").findComponent<ScrollView>()->position(), 0.25f);
    // The battle was on Easy, so that button is lit and the other is dimmed.
    EXPECT_THAT((std::array{object("Easy").asWidget()->alpha, object("Hard").asWidget()->alpha}), ElementsAre(1, 0.3f));
    // Six seconds pass without the account. Had the replay begun by itself, more than the first
    // star would have sounded by the time of the next check.
    wait(6);
    answerAccount();
    waitUntil("the first star", [&] { return timesPlayed(LobbyAudio::ARCADE_COLLECT_STAR) == 1; });
    // The balance still stands at its value before the prizes while the stars are being shown.
    EXPECT_EQ(dataStore().gold, account.gold - 300);
    // Stage 4 is not open yet; its background appears once the stars of stage 3 have been shown.
    EXPECT_EQ(object("Stage4").find("MiddleBlueBG")->asWidget()->alpha, 0);

    expectTheServersBalance();
    EXPECT_EQ(timesPlayed(LobbyAudio::ARCADE_COLLECT_STAR), 2);
    EXPECT_EQ(object("Stage4").find("MiddleBlueBG")->asWidget()->alpha, 1);
    // The new stars are now part of the stage's own, and the stage number of 0 below leaves no
    // battle to replay on the next visit.
    EXPECT_EQ(dataStore().zones[0].stages[2].achievedStars, 2);
    EXPECT_EQ(dataStore().arcadeStageNumber, 0);
    tap("4");
    see("Stage 4");
}

TEST_F(ArcadeTest, AReplayCutShortStillPaysOut) {
    answerAccount();
    returnFromBattle();
    tap("#Back");
    // The replay was left before its first star, so the balance below has to be settled without
    // it.
    EXPECT_EQ(timesPlayed(LobbyAudio::ARCADE_COLLECT_STAR), 0);
    tap("#Back");
    expectTheServersBalance();
}

} // namespace
} // namespace qorva
