/*
 * Loses, abandons or wins a battle on purpose and checks the end screen, the posts to the server
 * and the action log. A battle with a continue on offer is posted as step 1 when it is lost and as
 * step 2 when it is final, and the fee goes with whichever post comes first. In the log, z|0 marks
 * a loss that can be continued, z|1 giving up, z|2 a final loss and z|3 a win. The last test swaps
 * the lobby for a fake map editor.
 */
#include "battle/battle_fixture.h"

#include <gmock/gmock.h>

namespace qorva {
namespace {

using testing::EndsWith;
using testing::IsEmpty;

struct GameOverScreenTest : testing::Test, BattleFixture {
    GameOverScreenTest() {
        config.lives = 1;
        config.continueLivesVideoAmount = 1;
        // With a single life, the first of three enemies ends the battle while the others are
        // still to come, which is what makes a continue worth offering.
        config.waves[0].numToSpawn = 3;
        // Exactly the price of a gem continue, so one gem fewer is already too few.
        dataStore().gems = 10;
    }
    void lose() {
        openBattle();
        sendWave();
        waitUntil("the last life", [&] { return battle->topBanner->lives == 0; });
        wait(1);
    }
    void giveUp() {
        tap("#PauseButton");
        tap("Give Up");
        wait(1);
    }
    /// Its step and whether it charges the fee.
    std::string lastPost() { return server.last("saveScore")["step"] + "," + server.last("saveScore")["deductFee"]; }
    void waitForLobby() {
        waitUntil("the lobby", [&] { return scene().name() == LOBBY_SCENE; });
    }
};

TEST_F(GameOverScreenTest, TheContinueIsOfferedOnceAndHoldsTheEnemiesForEightSeconds) {
    lose();
    EXPECT_TRUE(sees("you can get more lives below"));
    EXPECT_TRUE(sees("Continue the battle with more lives?"));
    EXPECT_THAT(illegibleTexts(), IsEmpty());
    EXPECT_EQ(lastPost(), "1,1");
    tap("FREE");
    tap("GO!");
    // The hold is eight seconds, so this looks just before it ends. The one life bought is then
    // lost to the second enemy.
    wait(7.9f);
    EXPECT_TRUE(battle->enemyManager->isPaused());

    see("Head back to the tournament lobby");
    EXPECT_FALSE(sees("FREE"));
    EXPECT_FALSE(sees("Continue the battle with more lives?"));
    EXPECT_EQ(lastPost(), "2,0");
    EXPECT_THAT(actions(), EndsWith("x|0|0,z|0,v|1,x|0|0,z|2,"));
}

TEST_F(GameOverScreenTest, AGemContinueCanFailAndExcludesTheFreeOneWhileItIsOut) {
    lose();
    dataStore().gems = 9;
    tap("#GemButton");
    see("You do not have enough gems");
    tap("Ok");
    // The shortage is noticed before anything is sent, so no request may have gone out.
    EXPECT_EQ(server.count("buyLivesWithGems"), 0);

    dataStore().gems = 10;
    for (const auto& [response, message] : {std::pair{HttpResponse{}, "Unable to purchase lives"},
                                            {HttpResponse{200, R"({"errorMessage":"Sold out"})"}, "Sold out"}}) {
        server.respond("buyLivesWithGems", response);
        tap("#GemButton");
        see(message);
        tap("Ok");
    }
    // Keeps the purchase unanswered while FREE is tapped. Only one continue may count: the log
    // gets g|6 and no v entry.
    server.hold("buyLivesWithGems");
    tap("#GemButton");
    tap("FREE");
    server.answer("buyLivesWithGems", BuyLivesWithGemsResponse{{}, 6});
    see("Get Ready!");
    // The number of lives comes from the reply, not from the 8 in the configuration.
    EXPECT_EQ(battle->topBanner->lives, 6);
    EXPECT_THAT(actions(), EndsWith("z|0,g|6,"));
}

TEST_F(GameOverScreenTest, DecliningTheContinuePostsTheSameLogAsFinal) {
    lose();
    // This is the full log with its times, so the later comparison also fails if declining or
    // retrying adds an entry or changes a time.
    const std::string posted = server.last("saveScore")["actions"];
    server.disconnect("saveScore");
    tap("Back To Lobby");
    see("Unable to save your score");
    server.answer("saveScore", SaveScoreResponse{});
    dataStore().allTowerAndRelicDataLoaded = true;
    tap("Retry");
    waitForLobby();
    EXPECT_EQ(lastPost(), "2,0");
    EXPECT_EQ(server.last("saveScore")["actions"], posted);
    EXPECT_FALSE(dataStore().allTowerAndRelicDataLoaded);

    lose();
    server.refuse("saveScore", "You must finish before the tournament ends to submit a score");
    tap("Back To Lobby");
    tap("Okay");
    waitForLobby();
}

TEST_F(GameOverScreenTest, EachFailureCanBeRetriedOrLeftWithoutASecondEnding) {
    const struct {
        const char* endpoint;
        HttpResponse response;
        const char *message, *button;
    } cases[] = {
        {"getGameResults", {}, "We were unable to contact the server to save your score", "Retry"},
        {"getGameResults", {200, "{}"}, "We were unable to contact the server to save your score", "Don't Save"},
        {"saveScore", {}, "Unable to save your score", "Retry"},
        {"saveScore", {200, R"({"errorMessage":"Busy"})"}, "Busy", "Retry"},
        {"saveScore", {200, R"({"errorMessage":"It has ended"})"}, "Tournament Ended :(", "Back To Lobby"},
    };
    for (const auto& [endpoint, response, message, button] : cases) {
        SCOPED_TRACE(message);
        openBattle();
        // The screen rounds 99.6 to 100 while the post cuts it down to 99.
        battle->topBanner->addScore(99.6f);
        server.respond(endpoint, response);
        giveUp();
        see(message);
        // The server has to work again before the button is tapped, or Retry would only meet the
        // same failure.
        server.answer(endpoint, Reply{});
        const int posts = server.count("saveScore");
        tap(button);
        // Building a string compares the characters; two const char pointers would be compared by
        // address.
        if (button != std::string{"Retry"}) {
            waitForLobby();
            EXPECT_EQ(server.count("saveScore"), posts);
            continue;
        }
        see("You chose to give up :( Your score is 100 and");
        EXPECT_EQ(server.last("saveScore")["score"], "99");
        EXPECT_EQ(lastPost(), "2,1");
        // The ending must be logged once, however often the saving was tried.
        EXPECT_EQ(actions(), "q,z|1,");
    }
}

TEST_F(GameOverScreenTest, AKillAfterTheEndingEndsNothingUntilTheBattleIsContinued) {
    config.waves = {testWave(Enemies::BUZZ, 2)};
    lose();
    // The first enemy has already left the list, so this kills the second and empties the field.
    // The battle is over at that point, so no second score is posted; the win is noticed only
    // after the continue.
    enemies().front()->hit(100);
    wait(2);
    EXPECT_EQ(server.count("saveScore"), 1);
    tap("FREE");
    tap("GO!");
    see("CONGRATS!");
    EXPECT_THAT(actions(), EndsWith("z|0,k|0|0,v|1,z|3,"));
}

TEST_F(GameOverScreenTest, TheLastEnemyGettingThroughCountsAsCleared) {
    config.waves = {testWave()};
    lose();
    EXPECT_TRUE(sees("CONGRATS!"));
    // No continue was offered and nothing was posted before, so the final post carries the fee
    // itself.
    EXPECT_EQ(lastPost(), "2,1");
}

// Records the calls in the order they arrive, so one string comparison checks both which were made
// and their sequence.
struct FakeEditor : BattleEditor {
    std::string calls;
    void takeOverScene() override { calls += "open "; }
    void onLobbyLoadScreenDoneFading() override { calls += "faded "; }
    void returnFromTest() override { calls += "return "; }
};

TEST_F(GameOverScreenTest, AMapTestPostsNothingAndReturnsToTheEditorWhichThenHasTheSceneToItself) {
    FakeEditor editor;
    const auto plugIn = [&](BattleScene& built) { built.playgroundUI = &editor; };
    dataStore().isPlaygroundMode = true;
    dataStore().isTestingMap = 31;
    dataStore().playerMap.emplace();
    dataStore().gameUpgrades = {1, 2, 3};
    openBattle(plugIn);
    EXPECT_EQ(server.last("getPlaygroundGameDetails")["mapId"], "31");
    EXPECT_THAT(dataStore().gameUpgrades, IsEmpty()) << "a test takes its bonuses from the reply";
    giveUp();
    EXPECT_TRUE(sees("Your score is 0. Head back to the Playground to try again."));
    tap("Back To Playground");
    EXPECT_EQ(actions(), "q,");

    openBattle(plugIn);
    // The first opening plays the map and leaves the editor alone. Leaving the end screen calls
    // returnFromTest, and only the second opening hands over the scene, without a main manager.
    EXPECT_EQ(editor.calls, "return open ");
    EXPECT_FALSE(battle->mainManager);
    EXPECT_EQ(server.requests.size(), 1u);
}

} // namespace
} // namespace qorva
