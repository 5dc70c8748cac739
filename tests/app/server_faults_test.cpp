/*
 * Breaks the server at one request at a time and checks that the player can still get back to the
 * lobby. A `Road` names an operation and the steps that make the game ask for it; `travel` follows
 * it with that operation held, and stops as soon as the request has gone out. The test then
 * answers with one `Fault`, restores the server and looks for the way home, in a new game for
 * every pair of road and fault. A separate test counts logins, to show that an expired one does
 * not restart the game over and over.
 */
#include "app/whole_game.h"

#include <gmock/gmock.h>

namespace qorva {
namespace {

using Steps = std::vector<std::string>;

/// The step from which the server fails, for an operation that the road has already used.
const std::string BREAK = "break";

// Takes the first list by value and extends that copy, so shared beginnings such as `join` stay as
// they are.
Steps operator+(Steps first, const Steps& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

struct Road {
    // `name` has to stay declared before `endpoint`: members are initialised in this order, and
    // `name` reads `operation` before `endpoint` moves it away.
    std::string name, endpoint;
    Steps steps = {};
    bool veteran = true;

    // Not explicit, so that `roads` can list its entries in plain braces. The variant goes into
    // the name alone: "details" and "AfterAStage" make `detailsAfterAStage`, with `details` as the
    // operation to break.
    Road(std::string operation, Steps taps = {}, const std::string& variant = "",
         bool hasAccount = true) // NOLINT(google-explicit-constructor)
        : name(operation + variant), endpoint(std::move(operation)), steps(std::move(taps)), veteran(hasAccount) {}
};

void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

std::vector<Road> roads() {
    // Beginnings shared by several roads, each a walk from the lobby.
    const Steps join{"Tournaments", "View", "Join"}, giveUp{"#PauseButton", "Give Up"};
    const Steps zone{"Arcade", "#Zone0"}, stage = zone + Steps{"#Stage1", "Play"};
    const Steps slot{"Towers", "#RelicSlot1"}, powerUp{"#PlayerBar", "View", "Add"};
    const Steps naming{"#UsernameInput", "type Kim", "Submit"};
    // The pauses let each line of the guide appear before the tap that moves it on.
    const Steps relicsGuide{"forget the walk-throughs",
                            "Relics",
                            "wait 2",
                            "#ChatBubble",
                            "wait 2",
                            "#ChatBubble",
                            "wait 2",
                            "#ChatBubble",
                            "wait 2",
                            "#ChatBubble"};
    const Steps review{"ask for a review", "wait 4"};
    // An operation may appear more than once if its variants differ, since the names become test
    // names and have to be unique. `BREAK` stands where the road itself uses the operation
    // earlier: viewing a tournament already asks for the lobby's details, and a server broken from
    // the start would end the journey there.
    return {
        {"getVersions"},
        {"login"},
        {"details"},
        {"createAccount", naming, "", false},
        {"changeUsername", {"lose the name", "#UsernameInput", "type Kim", "Submit"}},
        {"getPatchNotes", {"What's New"}},
        {"getGameUpgrades", {"#PlayerBar"}},
        {"getUserGameStats", {"#PlayerBar", "Stats"}},
        {"getUserGameHistory", {"#PlayerBar", "Game History"}},
        {"addPowerup", powerUp},
        {"removePowerup", powerUp + Steps{"View", "Remove"}},
        {"getDailyRewards", {"Daily Rewards"}},
        {"claimDailyReward", {"Daily Rewards", "#UpperReward9"}},
        {"getMailCount", {"Tournaments", "wait 125", "#Back"}},
        {"checkMail", {"Inbox"}},
        {"claimPrizes", {"Inbox", "#ClaimButton"}},
        {"getTournamentList", {"Tournaments"}},
        {"getTournamentLobbyDetails", {"Tournaments", "View"}},
        {"getTournamentLobbyDetails", join + giveUp + Steps{BREAK, "wait 2", "Back To Lobby"}, "AfterABattle"},
        {"joinTournament", join},
        {"getTournamentGameDetails", join},
        {"getGameResults", join + giveUp},
        {"saveScore", join + giveUp},
        {"getGlobalLeaderboardData", {"Leaderboard"}},
        {"getArcadeZoneData", {"Arcade"}},
        {"getArcadeStageData", zone},
        {"playArcadeStage", stage},
        {"getArcadeResults", stage + giveUp},
        {"getArcadeResults", stage + giveUp + Steps{"wait 2", BREAK, "Back To Arcade"}, "OnLeaving"},
        {"details", stage + giveUp + Steps{"wait 2", BREAK, "Back To Arcade"}, "AfterAStage"},
        {"buyLivesWithGems", stage + giveUp + Steps{"wait 2", "#GemButton"}},
        {"collectArcadeReward", zone + Steps{"#Stage1Top", "Collect"}},
        {"getTowerAndRelicData", {"Relics"}, "ForRelics"},
        {"getTowerAndRelicData", {"Towers"}, "ForTowers"},
        {"sellRelic", {"Relics", "#RelicCard", "#SellButton", "#Confirm"}},
        {"combineRelics", {"Relics", "#RelicCard", "@310,730", "Combine", "#Confirm"}},
        {"upgradeTower", {"Towers", "Lvl 2 Upgrade", "Upgrade"}},
        {"addRelicToTower", slot + Steps{"#RelicCard", "Apply"}},
        {"removeRelicFromTower", slot + Steps{"#RelicCard", "Apply", "wait 2", "#RelicSlot1", "Remove"}},
        {"getShopData", {"Shop"}},
        {"refreshShopRelics", {"Shop", "skip a day"}},
        {"purchaseRelic", {"Shop", "FREE", "Buy"}},
        {"purchaseGoldFromShop", {"#GoldCounter", "#GoldPack1", "Buy"}},
        {"getPlayerMaps", {"Playground"}},
        {"deletePlayerMap", {"Playground", "More", "Delete", "Yes, Delete It"}},
        {"submitPlayerMap", {"Playground", "More", "Submit For Review", "Yes, Submit It"}},
        {"savePlayerMap", {"Playground", "Edit", "Save", "#ConfirmSave"}},
        {"getPlaygroundGameDetails", {"Playground", "Test"}},
        {"updateTutorialStatus", relicsGuide, "AfterTheRelics"},
        {"updateTutorialStatus", review + Steps{"No Thanks"}, "ForTheReview"},
        {"askForReviewLater", review + Steps{"Ask Me Later"}},
        {"theyLeftAReview", review + Steps{"Rate Qorva"}},
    };
}

struct Fault {
    const char* name;
    HttpResponse response;
    // Seconds for which the request stays unanswered before the response arrives.
    float delay = 0;
};

// The time-out ends like the missing connection, only 20 seconds later. The two 401s differ in
// their `errorCode` alone; 999 is the one that the expired login below uses. The last three arrive
// as 200, so the game has to look into the body to notice them.
const Fault FAULTS[] = {
    {"no connection", {}},
    {"a time-out", {}, 20},
    {"401", {401, R"({"status":"Error","errorCode":401})"}},
    {"999", {401, R"({"status":"Error","errorCode":999})"}},
    {"500", {500, "Internal Server Error"}},
    {"503", {503, R"({"message":"Back soon"})"}},
    {"a refusal", {200, R"({"status":"Error","errorCode":1,"errorMessage":"No."})"}},
    {"a body that is not JSON", {200, "<html>"}},
    {"Success with nothing else", {200, R"({"status":"Success"})"}},
};

/// Follows a road until its request has been sent, and leaves that unanswered.
void travel(WholeGame& game, const Road& road) {
    // Thrown from within a step, it leaves whatever tap or wait is under way, however deep, and
    // ends up in the handler below.
    struct Sent {};
    // Below zero means that the server is not broken yet, so requests for the operation pass
    // unnoticed until then.
    int before = -1;
    const auto breakServer = [&] {
        // The count is taken at the moment of breaking: if the operation has been used once
        // before, the journey ends when the count reaches 2.
        game.server.hold(road.endpoint);
        before = game.server.count(road.endpoint);
    };
    // The hook that was there goes on running at each step, and is put back at the end.
    const auto tick = game.beforeStep;
    game.beforeStep = [&] {
        if (before >= 0 && game.server.count(road.endpoint) > before)
            throw Sent{};
        tick();
    };
    try {
        // Without a `BREAK` the operation is held before the launch, which is what catches those
        // that the start itself sends, such as `login`.
        if (std::ranges::count(road.steps, BREAK) == 0)
            breakServer();
        game.launch();
        for (const std::string& step : road.steps) {
            if (step == BREAK) {
                breakServer();
            } else if (step == "lose the name") {
                game.editSave("UPDATE players SET name = ''");
            } else if (step == "forget the walk-throughs" || step == "ask for a review") {
                game.editSave(step == "ask for a review"
                                  ? "DELETE FROM tutorials WHERE position = 4; UPDATE players SET ask_for_review_at = 0"
                                  : "DELETE FROM tutorials WHERE position BETWEEN 1 AND 3");
                // Launches again, so that the game starts from the edited save.
                game.launch();
            } else if (step == "skip a day") {
                // The scene gets a second to settle before the clock jumps a day ahead.
                game.wait(1);
                game.device.time += std::chrono::days{1};
            } else {
                game.follow(step);
            }
        }
        // The request may come some time after the last step. The condition never holds, so only
        // `Sent` ends this wait early.
        game.waitUntil("the request", [] { return false; });
    } catch (const Sent&) {
        // The hook refers to locals of this function, so it must not stay in place after the
        // return.
        game.beforeStep = tick;
    }
}

struct ServerFaults : testing::TestWithParam<Road> {};

TEST_P(ServerFaults, LeaveThePlayerAWayOn) {
    const Road& road = GetParam();
    for (const Fault& fault : FAULTS) {
        SCOPED_TRACE(fault.name);
        WholeGame game;
        // The road to `createAccount` needs a device without an account.
        if (road.veteran)
            game.createVeteran();
        travel(game, road);
        game.wait(fault.delay);
        // Answers the request that was held. After one step the server is back to its usual
        // answers, so the fault strikes once and the game has to recover from that alone.
        game.server.respond(road.endpoint, fault.response);
        game.step();
        game.server.respond(road.endpoint, game.server.otherwise);
        EXPECT_NO_THROW(game.findWayHome());
    }
}

TEST(ExpiredLogin, RightAfterTheRestartThatItCausedAsksInsteadOfRestartingAgainHoweverSlowTheServer) {
    // Late enough that the version check, the login and the details take longer than any window of time would allow.
    for (const double lateness : {0.0, 3.6, 12.0}) {
        SCOPED_TRACE(lateness);
        WholeGame game;
        game.createVeteran();
        game.server.lateness = lateness;
        // At 12 seconds an answer, the version check, the login and the details take 36 seconds,
        // and the restart takes them again: 72 in all.
        game.patienceSeconds = 120;
        const HttpResponse expired{401, R"({"status":"Error","errorCode":999})"};
        game.server.respond("details", expired);
        game.launch();
        game.see("Unable to connect to the server");
        // A minute with nothing tapped: a game that kept restarting would raise the counts checked
        // next.
        game.wait(60);
        // The first login meets the expiry and restarts; the second meets it again and asks the
        // player.
        EXPECT_EQ(game.server.count("login"), 2);
        EXPECT_EQ(game.server.count("details"), 2);

        game.server.respond("details", game.server.otherwise);
        game.tap("Retry");
        EXPECT_NO_THROW(game.findWayHome());
        // The tap on "Retry" adds exactly one login, and that one succeeds.
        EXPECT_EQ(game.server.count("login"), 3);

        // Once a login has been taken, a later expiry restarts as ever, and only the next one in a row asks.
        game.server.respond("details", expired);
        // Losing the focus, an hour passing and regaining it make the game turn to the server
        // again without a tap.
        engine().notifyFocus(false);
        game.device.time += std::chrono::hours{1};
        engine().notifyFocus(true);
        game.see("Unable to connect to the server");
        // Two logins more than the three so far, and then the question appears once again in place
        // of further restarts.
        EXPECT_EQ(game.server.count("login"), 5);
    }
}

INSTANTIATE_TEST_SUITE_P(, ServerFaults, testing::ValuesIn(roads()), [](const auto& road) { return road.param.name; });

} // namespace
} // namespace qorva
