/*
 * Drives the server client against a scripted server and checks both directions: the path and form
 * fields each operation sends, and which callback, log line or scene change each kind of answer
 * causes. The fixture's two callbacks write into one list of outcomes, so a test can tell success,
 * failure and silence apart. A request is recorded at once, while its answer is delivered by
 * stepping the game; tests therefore post first, step, and then look at the outcomes. The auth
 * token lives in the data store and carries over from one request to the next.
 */
#include "core/modal_message.h"
#include "core/scenes.h"
#include "core/screen_shot_manager.h"
#include "core/server_comm.h"
#include "engine/platform/files.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace qorva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ServerCommTest : testing::Test, TestGame {
    ServerCommTest() {
        comm.modalMessage = &ModalMessage::build(scene().canvas);
        // One distinct letter per service, so an expected path such as /auth/va or /mail/vm proves
        // that the right version was put in. The /version and /admin paths carry none.
        dataStore().versions = {"a", "g", "m", "r", "s", "t", "u", "c", "p"};
    }

    /// The last request as "path?name=value&...", less the version that must end every form.
    std::string sent() const {
        // Needs at least one request, and a form that is not empty, because both are read with
        // back().
        const ScriptedServer::Request& request = server.requests.back();
        EXPECT_EQ(request.form.back().name + request.form.back().value, "version" + applicationVersion());
        // Cuts everything up to and including "/prod", which leaves the versioned path.
        std::string text = request.url.substr(request.url.find("/prod") + 5);
        // Comparing addresses finds the first field, which takes '?'; the version field at the end
        // is left out because it was checked above.
        for (const FormField& field : std::span{request.form}.first(request.form.size() - 1))
            text += fmt::format("{}{}={}", &field == request.form.data() ? '?' : '&', field.name, field.value);
        return text;
    }
    // Calls the operation with the fixture's callbacks as its last two arguments. No step is
    // needed before sent(), because the request is recorded during the call.
    template <class Operation, class... Values> std::string post(Operation operation, const Values&... values) {
        (comm.*operation)(values..., succeed, fail);
        return sent();
    }

    ServerComm& comm = scene().services.addChild("ServerComm").add<ServerComm>();
    std::vector<std::string> outcomes;
    // Reads the token when the callback runs, so an expected "ok a new" also proves that a new
    // token is stored before the caller hears of success.
    Callback succeed = [this](const std::string& body) {
        outcomes.push_back("ok " + body + " " + dataStore().authToken);
    };
    // No space is added before the text, so a bare "failed" means that the failure came with an
    // empty message.
    Callback fail = [this](const std::string& text) { outcomes.push_back("failed" + text); };
};

TEST_F(ServerCommTest, EveryOperationPostsItsPathAndItsFieldsInOrder) {
    using S = ServerComm;
    // Two lines on purpose: the login below sends G, so the last line of the file counts and not
    // the first.
    writeFileAtomically(device.dataFolder() / "guid.data", "old\nG\n");
    // Sent by getArcadeResults and collectArcadeReward, which take no difficulty argument;
    // playArcadeStage sends the one it is given, 1 in its case.
    dataStore().arcadeDifficulty = 2;
    // With a decimal comma on the device, the map's 2.5 goes out as "2,5", while the report's
    // action text keeps its points because it is passed on as it stands.
    device.deviceCulture.decimalSeparator = ",";
    const BattleReport report{900, 10, 11, 12, 13, "e|0.0|0,"};
    const std::string figures = "score=900&shotsFired=10&creepsKilled=11&towersBuilt=12&towersSold=13&actions=e|0.0|0,";

    // The elements of a braced list are evaluated from left to right, and each post() returns its
    // text before the next one runs, so the rows do not disturb one another. The arguments follow
    // the order of the method and the expected text that of the form: saveScore takes step and fee
    // first but sends them last.
    const std::pair<std::string, std::string> cases[] = {
        {post(&S::getVersions), "/version/getVersions?os=google"},
        {post(&S::login), "/auth/va/login?deviceId=test-device&guid=G&os=google"},
        {post(&S::getPatchNotes), "/version/getPatchNotes"},
        {post(&S::logMessage, 1, "m", "d"), "/admin/logMessage?messageId=1&message=m&data=d"},
        {post(&S::getUserDetails), "/user/vu/details"},
        {post(&S::createAccount, "Ada"), "/user/vu/createAccount?username=Ada&deviceId=test-device&guid=G&os=google"},
        {post(&S::changeUsername, "Ada"), "/user/vu/changeUsername?username=Ada"},
        {post(&S::getGameUpgrades, 1), "/user/vu/getGameUpgrades?userId=1"},
        {post(&S::getUserGameStats, 1), "/user/vu/getUserGameStats?userId=1"},
        {post(&S::getUserGameHistory, 1), "/user/vu/getUserGameHistory?userId=1"},
        {post(&S::getDailyRewards, 1), "/user/vu/getDailyRewards?userId=1"},
        {post(&S::claimDailyReward, 5, 1), "/user/vu/claimDailyReward?rewardId=5&upperRow=1"},
        {post(&S::addPowerup, 3), "/user/vu/addPowerup?powerupId=3"},
        {post(&S::removePowerup, 3), "/user/vu/removePowerup?powerupId=3"},
        {post(&S::updateTutorialStatus, 4, 2), "/user/vu/updateTutorialStatus?position=4&value=2"},
        {post(&S::askForReviewLater), "/user/vu/askForReviewLater"},
        {post(&S::theyLeftAReview), "/user/vu/theyLeftAReview"},
        {post(&S::getMailCount), "/mail/vm/getMailCount"},
        {post(&S::checkMail), "/mail/vm/checkMail"},
        {post(&S::claimInboxPrize, 8), "/mail/vm/claimPrizes?messageId=8"},
        {post(&S::getTournamentListing), "/game/vg/getTournamentList"},
        {post(&S::getTournamentLobbyDetails, 7), "/game/vg/getTournamentLobbyDetails?tournId=7"},
        {post(&S::joinTournament, 7), "/game/vg/joinTournament?tournId=7"},
        {post(&S::getTournamentGameDetails, 7), "/game/vg/getTournamentGameDetails?tournId=7"},
        {post(&S::getPlaygroundGameDetails, 6), "/game/vg/getPlaygroundGameDetails?mapId=6"},
        {post(&S::getTournamentScores, 7), "/game/vg/getTournamentScores?tournId=7"},
        {post(&S::getGameResults, 7, 900), "/game/vg/getGameResults?tournId=7&score=900"},
        {post(&S::buyLivesWithGems, 7), "/game/vg/buyLivesWithGems?tournId=7"},
        {post(&S::saveScore, 1, 0, 7, 42, report),
         "/game/vg/saveScore?tournId=7&scoreId=42&" + figures + "&step=1&deductFee=0"},
        {post(&S::getGlobalLeaderboardData, 50), "/game/vg/getGlobalLeaderboardData?userExp=50"},
        {post(&S::uploadScreenShots, std::vector<Bitmap>{}), "/game/vg/saveScreenShots"},
        {post(&S::getArcadeZoneData), "/arcade/vc/getArcadeZoneData"},
        {post(&S::getArcadeStageData, 3), "/arcade/vc/getArcadeStageData?zoneNumber=3"},
        {post(&S::playArcadeStage, 3, 4, 1), "/arcade/vc/playArcadeStage?zoneNumber=3&stageNumber=4&difficulty=1"},
        {post(&S::getArcadeResults, 1, 3, 4, report),
         "/arcade/vc/getArcadeResults?saveStep=1&zoneNumber=3&stageNumber=4&difficulty=2&" + figures},
        {post(&S::collectArcadeReward, 3, 4, "top"),
         "/arcade/vc/collectArcadeReward?zoneNumber=3&stageNumber=4&difficulty=2&rewardDirection=top"},
        {post(&S::getTowerAndRelicData), "/relics/vr/getTowerAndRelicData"},
        {post(&S::sellRelic, 9), "/relics/vr/sellRelic?relicId=9"},
        {post(&S::combineRelics, 8, 9), "/relics/vr/combineRelics?relic1Id=8&relic2Id=9"},
        {post(&S::getUserTowerData), "/relics/vr/getTowerData"},
        {post(&S::upgradeTower, 2, 30), "/towers/vt/upgradeTower?towerId=2&costToUpgrade=30"},
        {post(&S::addRelicToTower, 2, 1, 9), "/towers/vt/addRelicToTower?towerId=2&relicPos=1&relicId=9"},
        {post(&S::removeRelicFromTower, 9), "/towers/vt/removeRelicFromTower?relicId=9"},
        {post(&S::getShopData), "/shop/vs/getShopData"},
        {post(&S::refreshShopRelics), "/shop/vs/refreshShopRelics"},
        {post(&S::purchaseRelic, 1, 2, 3, 4, 5),
         "/shop/vs/purchaseRelic?relicId=1&type=2&level=3&price=4&priceCurrency=5"},
        {post(&S::purchaseGoldFromShop, 1, 2, 3),
         "/shop/vs/purchaseGoldFromShop?purchaseGoldId=1&goldAmount=2&gemCost=3"},
        {post(&S::getPlayerMaps), "/playground/vp/getPlayerMaps"},
        {post(&S::deletePlayerMap, 6), "/playground/vp/deletePlayerMap?mapId=6"},
        {post(&S::submitPlayerMap, 6), "/playground/vp/submitPlayerMap?mapId=6"},
        {post(&S::savePlayerMap,
              MapUpload{-1, "N", "D", 1, 2, 3, 4, 5, 2.5f, 0.25f, "T", 6, 7, "A", true, false, 8, true}),
         "/playground/vp/"
         "savePlayerMap?mapId=-1&mapName=N&mapData=D&numWaves=1&difficulty=2&mapDifficulty=3&initialGold=4&"
         "initialTime=5&initialSellTime=2,5&sellTimeIncrement=0,25&towers=T&lives=6&allowSelling=7&arcaneShards=A&"
         "useGameUpgrades=1&useRelicUpgrades=0&initialPowerups=8&isValidMap=1"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    // The last request is the savePlayerMap of the final row.
    EXPECT_EQ(server.requests.back().timeoutSeconds, 20);
}

TEST_F(ServerCommTest, EachKindOfAnswerTakesItsOwnRoad) {
    // The order of the rows matters, as the token is carried along. The first row stores "new"; an
    // empty header and one with a control character then leave it in place. Failed connections and
    // plain errors reach the fail callback, while 503 and an expired session reach neither
    // callback. The expired session stands last because it clears the token and leaves the scene
    // that owns comm.
    const struct {
        HttpResponse response;
        std::vector<std::string> outcomes, log;
    } cases[] = {
        {{200, "a", {{"auth-token", "new"}}}, {"ok a new"}, {}},
        {{200, "b", {{"auth-token", ""}}}, {"ok b new"}, {}},
        {{200, "c", {{"auth-token", "x\ry"}}},
         {"ok c new"},
         {"ERROR : The server's auth token holds a control character; the one held is kept"}},
        {{}, {"failed"}, {}},
        {{502, "<html>"}, {"failed"}, {}},
        {{401, R"({"errorCode":401})"}, {"failed"}, {"ERROR : Unauthorized"}},
        {{500, "{}"}, {"failed"}, {"ERROR : Unhandled Error # 0"}},
        {{503, "{}"}, {}, {}},
        {{401, R"({"errorCode":999})"}, {}, {"ERROR : User Session Expired"}},
    };
    for (const auto& expected : cases) {
        server.respond("details", expected.response);
        post(&ServerComm::getUserDetails);
        step();
        // Taking the lists out with exchange leaves them empty for the next row.
        EXPECT_EQ(std::exchange(outcomes, {}), expected.outcomes);
        EXPECT_EQ(std::exchange(log, {}), expected.log);
    }
    // This request left before its own answer ended the session, so it still carries the token
    // that is gone two lines further down.
    EXPECT_EQ(server.last("details").headers.at("Authorization"), "Bearer new");
    EXPECT_EQ(scene().name(), SPLASH_SCENE);
    EXPECT_EQ(dataStore().authToken, "");
}

TEST_F(ServerCommTest, ARequestStillOutWhenItsSceneEndsIsAbandoned) {
    post(&ServerComm::getUserDetails);
    open("next", [](Scene&) {});
    // The request has been waiting without an answer until now, after its scene has gone. Neither
    // callback may run, as what they refer to could have gone with the scene.
    server.answer("details", Reply{});
    step(3);
    EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(ServerCommTest, TheInstallationsIdentifierIsMadeOnceAndForItsOwnerOnly) {
    const auto file = device.dataFolder() / "guid.data";
    const std::string guid = ServerComm::getGuid();
    EXPECT_THAT(guid, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    // The second call must read the stored identifier back; a fresh one would make the same
    // installation look like another device.
    EXPECT_EQ(ServerComm::getGuid(), guid);
    EXPECT_EQ(readFile(file), guid + "\n");
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);

    // An existing but empty file gives an empty identifier and is not filled with a new one.
    writeFileAtomically(file, "");
    EXPECT_EQ(ServerComm::getGuid(), "");
}

TEST_F(ServerCommTest, AnIdentifierThatCannotBeKeptFailsTheLoginInsteadOfStallingIt) {
    // Without its folder the identifier can be neither read nor written.
    std::filesystem::remove_all(device.dataFolder());
    comm.login(succeed, fail);
    comm.createAccount("Ada", succeed, fail);
    // Failure is not reported from inside the call but on the next step, as with a lost
    // connection, so callers can finish their own work first.
    EXPECT_THAT(outcomes, IsEmpty());
    step();
    EXPECT_THAT(outcomes, ElementsAre("failed", "failed"));
    EXPECT_THAT(server.requests, IsEmpty());
    // One entry for each of the two operations.
    EXPECT_THAT(log, ElementsAre(testing::HasSubstr("identifier cannot be kept"), testing::_));
}

TEST_F(ServerCommTest, ScreenshotsAreTakenAtTheEndOfTheFrameAndPostedAsPictures) {
    auto& screenshots = comm.object().add<ScreenShotManager>(comm);
    screenshots.captureScreenshot();
    screenshots.captureScreenshot();
    EXPECT_THAT(log, IsEmpty());
    // Capturing merely asks for a picture; it is taken when this frame ends.
    step();
    // Set before sending, so that the upload fails; the server still records the form, whose field
    // holds the raw bytes of a PNG file.
    server.disconnect("saveScreenShots");
    screenshots.sendScreenshotsToServer();
    step();
    EXPECT_THAT(server.last("saveScreenShots")["imageData1"], testing::StartsWith("\x89PNG"));
    EXPECT_EQ(log.back(), "FAILED TO SAVE SCREENSHOTS");
}

} // namespace
} // namespace qorva
