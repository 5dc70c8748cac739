/*
 * Runs the lobby scene from its first frame and checks what it does with the account data it
 * receives. Depending on that data and on `dataStore()`, it shows the home page, starts the
 * tutorial battle, prompts the player or reopens an earlier screen. Failed requests must end in a
 * message and a way on, either a restart through the splash scene or a return home. Tests that
 * expect the cover to stay call `loadLobby`, because `openLobby` waits for it to lift.
 */
#include "lobby/lobby_fixture.h"
#include "lobby/sample_replies.h"

namespace qorva {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

struct MainLobbyTest : LobbyFixture {
    // Answers both requests of the tutorial's start. The relic upgrades travel as a string, "[1.5,
    // 2]", which must end up as a row of numbers.
    void answerTutorial() {
        server.answer("getTournamentLobbyDetails", TournDetails{{}, sampleTournament(1, device.time)});
        server.answer("joinTournament", JoinTournamentResponse{{}, 33, 1, {}, {"[1.5, 2]"}});
    }
    // Sets the token again after the restart, so that the next pass of a loop begins as a
    // logged-in player.
    void expectRetryToRestart() {
        tap("Retry");
        step();
        EXPECT_EQ(scene().name(), SPLASH_SCENE);
        dataStore().authToken = "token";
    }
};

// Counts replays and leaves `show` empty, so the test needs no real arcade.
struct FakeArcade : ArcadeScreen {
    int replays = 0;
    void show() override {}
    void jumpToStageAfterStageAttempt() override { ++replays; }
};

struct FakeMapList : PlayerMapScreen {
    void show() override {}
};

TEST_F(MainLobbyTest, ShowsTheAccountLessThePrizesThatTheArcadeWillCountUp) {
    // These prizes are already in the account's totals and are taken off for display: gold 1000 -
    // 100 - 50 = 850, gems 100 - 5 - 2 = 93. Experience 900 - 100 = 800 at level 5 - 1 = 4 gives
    // 282 of 295.
    dataStore().unclaimedPrizes = {
        .exp = 100, .gold = 100, .gems = 5, .levelUpGold = 50, .levelUpGems = 2, .levelsGained = 1};
    account.username = "<size=90>Rob";
    account.numMessages = 4;
    openLobby();
    EXPECT_THAT(texts(), testing::IsSupersetOf({"850", "93", "282 / 295", "<size=90>Rob"}));
    EXPECT_EQ(textOf("NumMessagesContainer"), "4");
    EXPECT_EQ(timesPlayed(LobbyAudio::BG_MUSIC), 1);
    EXPECT_THAT(illegibleTexts(), IsEmpty());
}

TEST_F(MainLobbyTest, WhatOpensOverAPageDimsThePlayerBarWithIt) {
    openLobby();
    tap("Inbox");
    // A larger `drawnAt` means drawn later, hence on top: player bar, then dimming, then inbox.
    EXPECT_GT(drawnAt("DimmedBg"), drawnAt("PlayerBar"));
    EXPECT_GT(drawnAt("Inbox"), drawnAt("DimmedBg"));
}

TEST_F(MainLobbyTest, AFailedAccountLoadOffersARestart) {
    // An empty response stands for no usable answer at all; the other arrives with HTTP 200 but a
    // status that refuses.
    for (const HttpResponse& response : {HttpResponse{}, HttpResponse{200, R"({"status":"No"})"}}) {
        server.respond("details", response);
        loadLobby();
        see("Unable to get player details");
        EXPECT_TRUE(shows("Cover"));
        expectRetryToRestart();
    }
}

TEST_F(MainLobbyTest, ANewPlayerGoesStraightIntoTheTutorialBattle) {
    account.tutorialStatus = {};
    // Both answers must be in place before the scene loads, since the tutorial starts without a
    // tap.
    answerAccount();
    answerTutorial();
    loadLobby();
    waitUntil("the battle", [&] { return scene().name() == BATTLE_SCENE; });
    EXPECT_EQ(dataStore().tournamentData->id, 1);
    EXPECT_EQ(dataStore().scoreId, 33);
    EXPECT_THAT(dataStore().relicUpgrades, ElementsAre(ElementsAre(1.5f, 2.f)));
}

TEST_F(MainLobbyTest, EachTutorialFailureIsLoggedAndOffersARestart) {
    const HttpResponse refusal{200, R"({"status":"No"})"};
    const std::tuple<const char*, HttpResponse, const char*> cases[] = {
        {"getTournamentLobbyDetails", refusal, "Tutorial failed 1"},
        {"joinTournament", {}, "Tutorial failed 2"},
        {"joinTournament", refusal, "Tutorial failed 3"}};
    account.tutorialStatus = {};
    answerAccount();
    for (const auto& [endpoint, response, line] : cases) {
        // Restores both good answers first, then breaks one, so that a failure from the previous
        // pass does not carry over.
        answerTutorial();
        server.respond(endpoint, response);
        loadLobby();
        see("Unable to connect to the server");
        EXPECT_TRUE(logged(line)) << line;
        expectRetryToRestart();
    }
}

TEST_F(MainLobbyTest, PromptsForPowerUpsBeforeAReviewAndOnlyWhenDue) {
    const struct {
        int level;
        std::chrono::seconds reviewIn;
        int reviewed;
        // Level 2 without upgrades prompts for power-ups although a review is due. At level 1 the
        // review prompt shows only when its time has passed and none was left before.
        std::vector<int> steps;
    } cases[] = {{2, -1s, 0, {154}}, {1, -1s, 0, {161}}, {1, 2s, 0, {}}, {1, -1s, 1, {}}};
    account.gameUpgrades = {};
    for (const auto& [level, reviewIn, reviewed, steps] : cases) {
        account.level = level;
        account.askForReviewAt = wireTime(reviewIn);
        account.tutorialStatus[TutorialStep::LEAVE_REVIEW] = reviewed;
        openLobby();
        EXPECT_EQ(guide->steps, steps);
    }
}

TEST_F(MainLobbyTest, ReopensTheScreenThatTheBattleWasStartedFrom) {
    FakeArcade* arcade = nullptr;
    // Runs on every `openLobby`, so `arcade` points to the screen of the scene built last. Both
    // fakes start inactive, and an active one must have been opened by the lobby.
    plugIn = [&](MainLobby& built) {
        built.arcade = arcade = &built.layers.screens->addWidget("FakeArcade", {}).add<FakeArcade>();
        built.playground = &built.layers.screens->addWidget("FakeMaps", {}).add<FakeMapList>();
        built.arcade->setActive(false);
        built.playground->setActive(false);
    };
    const auto reopened = [&] {
        openLobby();
        return std::array{shows("FakeMaps"), shows("FakeArcade"), shows("TournamentDetails")};
    };
    DataManager& data = dataStore();
    // The test adds to the data and takes nothing back, so the three results also show precedence:
    // playground over arcade, arcade over tournament.
    data.tournamentData = Tournament{.id = 4};
    EXPECT_THAT(reopened(), ElementsAre(false, false, true));
    data.arcadeZoneNumber = data.arcadeStageNumber = 1;
    EXPECT_THAT(reopened(), ElementsAre(false, true, false));
    EXPECT_EQ(arcade->replays, 1);
    data.isPlaygroundMode = true;
    EXPECT_THAT(reopened(), ElementsAre(true, false, false));
}

TEST_F(MainLobbyTest, RestartsWhenFocusReturnsAfterAnAbsenceOfOverHalfAnHour) {
    openLobby();
    // Time played in focus and time away are separate arguments because only the absence may
    // count. Exactly 1800 seconds still keeps the lobby; 1801 restart it. That case comes last, as
    // it leaves the lobby scene.
    const auto sceneAfterAbsence = [&](std::chrono::seconds played, std::chrono::seconds absence) {
        device.time += played;
        engine().notifyFocus(false);
        device.time += absence;
        engine().notifyFocus(true);
        step();
        return scene().name();
    };
    EXPECT_EQ(sceneAfterAbsence(3600s, 3s), LOBBY_SCENE);
    EXPECT_EQ(sceneAfterAbsence(0s, 1800s), LOBBY_SCENE);
    EXPECT_EQ(sceneAfterAbsence(3600s, 0s), LOBBY_SCENE);
    EXPECT_EQ(sceneAfterAbsence(0s, 1801s), SPLASH_SCENE);
}

TEST_F(MainLobbyTest, AScreenThatFailsToLoadSaysSoAndReturnsHome) {
    const struct {
        std::vector<const char*> taps;
        const char *endpoint, *message;
    } cases[] = {
        {{"Tournaments"}, "getTournamentList", "Unable to connect to the server"},
        {{"Leaderboard"}, "getGlobalLeaderboardData", "Unable to load the leaderboard data"},
        {{"Inbox"}, "checkMail", "Unable to get your mail"},
        {{"#PlayerBar", "Stats"}, "getUserGameStats", "Unable to load your game stats"},
        {{"#PlayerBar", "Game History"}, "getUserGameHistory", "Unable to load your game history"},
        {{"#PlayerBar"}, "getGameUpgrades", "Unable to load your game customizations"},
    };
    // The reply names user 8, not the account's 7. The last case needs the profile to be requested
    // again, which a kept copy of the player's own profile would prevent.
    server.answer("getGameUpgrades", samplePowerUps(8, "Someone else"));
    openLobby();
    // Comparing all texts with these shows that the message is gone and also the screen beneath
    // it.
    const std::vector<std::string> home = texts();
    for (const auto& [taps, endpoint, message] : cases) {
        for (const HttpResponse& response : {HttpResponse{}, HttpResponse{200, R"({"status":"No"})"}}) {
            server.respond(endpoint, response);
            for (const char* target : taps)
                tap(target);
            see(message);
            tap("Ok");
            EXPECT_EQ(texts(), home) << endpoint;
        }
    }
}

} // namespace
} // namespace qorva
