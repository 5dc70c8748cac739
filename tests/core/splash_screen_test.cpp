/*
 * Runs the splash screen from its start to whichever end the server's answers lead to: the lobby,
 * a dialog with a button that starts over, or the store page. The screen asks for the versions
 * first and logs in second, with the auth version it was just given. The fixture scripts both
 * answers to succeed, and a test replaces the one it wants to fail before it calls start().
 */
#include "core/game_settings.h"
#include "core/scenes.h"
#include "core/splash_screen.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace qorva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct SplashScreenTest : testing::Test, TestGame {
    SplashScreenTest() {
        VersionData versions;
        versions.versions.auth = "7";
        server.answer("getVersions", versions);
        // The token comes in a header and not in the body.
        server.respond("login", HttpResponse{200, R"({"status":"Success"})", {{"auth-token", "token"}}});
    }
    void start() { open(SPLASH_SCENE, SplashScreen::build); }
};

TEST_F(SplashScreenTest, ChecksTheVersionLogsInAndLoadsTheLobby) {
    start();
    EXPECT_TRUE(sees("v" + applicationVersion()));
    waitUntil("the lobby", [&] { return scene().name() == LOBBY_SCENE; });

    EXPECT_EQ(server.last("login").url, "https://qorva.example/prod/auth/v7/login");
    EXPECT_EQ(dataStore().authToken, "token");
}

TEST_F(SplashScreenTest, EachFailureShowsItsDialogWhoseButtonStartsAgain) {
    // Retry is offered where no usable answer came: a lost connection, a server error or an
    // expired session. Restart follows a refusal or a body that cannot be read, and maintenance
    // has a button of its own, with a fallback text when the body carries no message.
    const struct {
        const char* endpoint;
        HttpResponse response;
        const char *title, *message, *button;
    } cases[] = {
        {"getVersions", {}, "Oh No :(", "Unable to connect to the server", "Retry"},
        {"getVersions", {200, R"({"status":"No","errorMessage":"Closed"})"}, "Oh No :(", "Closed", "Restart"},
        {"getVersions", {200, "<html>"}, "Oh No :(", "Unable to connect to the server", "Restart"},
        {"getVersions", {503, R"({"message":"Back at six"})"}, "Down For Maintenance", "Back at six", "Reload Game"},
        {"getVersions", {503, "<html>"}, "Down For Maintenance", "try again soon", "Reload Game"},
        {"login", {500}, "Oh No :(", "Unable to connect to the server", "Retry"},
        // A restart would only send the same request again, as fast as the server answers.
        {"getVersions", {401, R"({"errorCode":999})"}, "Oh No :(", "Unable to connect to the server", "Retry"},
        {"login", {401, R"({"errorCode":999})"}, "Oh No :(", "Unable to connect to the server", "Retry"},
        {"login", {200, R"({"status":"No","errorMessage":"Banned"})"}, "Oh No :(", "Banned", "Restart"},
    };
    for (const auto& [endpoint, response, title, message, button] : cases) {
        SCOPED_TRACE(message);
        // An earlier row may have left this endpoint failing, and the login rows need it to
        // succeed. The row's own answer is set afterwards and so takes precedence.
        server.answer("getVersions", VersionData{});
        server.respond(endpoint, response);
        start();
        see(title);
        EXPECT_TRUE(sees(message));
        EXPECT_THAT(illegibleTexts(), IsEmpty());

        const int checks = server.count("getVersions");
        // Planted to show that starting again drops the token: the next request carries an empty
        // one.
        dataStore().authToken = "stale";
        tap(button);
        step();
        // Exactly one more check; a screen that restarted by itself would send further ones.
        EXPECT_EQ(server.count("getVersions"), checks + 1);
        EXPECT_EQ(server.last("getVersions").headers.at("Authorization"), "Bearer ");
    }
}

TEST_F(SplashScreenTest, ARequiredUpgradeOpensTheStoreAndQuitsWithoutLoggingIn) {
    gameSettings().storePage = "https://store.example/qorva";
    // The versions in this reply must not be adopted when an upgrade is required: the store still
    // holds "1" at the end, not "9".
    server.respond("getVersions",
                   HttpResponse{200, R"({"status":"Success","requiredUpgrade":true,"versions":{"auth":"9"}})"});
    start();
    see("Update is available!");
    tap("Update");

    EXPECT_THAT(device.openedUrls, ElementsAre("https://store.example/qorva"));
    EXPECT_TRUE(engine().hasQuit());
    EXPECT_EQ(server.count("login"), 0);
    EXPECT_EQ(dataStore().versions.auth, "1");
}

} // namespace
} // namespace qorva
