/*
 * The ad manager and the realtime client manager are driven through substitutes for the services
 * behind them. The tests play the service's events to a manager by hand, then compare the answers
 * and the calls it made with the exact expected sequence.
 */
#include "art/kit.h"
#include "core/ad_manager.h"
#include "core/game_settings.h"
#include "core/realtime_client_manager.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace qorva {
namespace {

using testing::ElementsAre;

TEST(AdManager, SucceedsOnlyForItsOwnAdWatchedToTheEnd) {
    TestGame game;
    FakeAds& service = game.device.adService;
    service.supported = true;
    // The game id is set before the first step so that the service is initialized with it.
    gameSettings().adGameId = "42";
    game.step();
    std::string outcomes;
    const Callback yes = [&](const std::string&) { outcomes += 'y'; },
                   no = [&](const std::string&) { outcomes += 'n'; };

    // The service is not ready yet, so this fails at once and does not reach it; only the second
    // attempt shows up as a load.
    AdManager::instance->loadAd(yes, no);
    service.listener->onInitializationComplete();
    AdManager::instance->loadAd(yes, no);
    service.listener->onAdLoaded("Other");
    service.listener->onAdLoaded("Android_Rewarded");
    AdManager::instance->showAd(yes, no);
    service.listener->onAdShowComplete("Android_Rewarded", false);
    service.listener->onAdShowComplete("Other", true);
    service.listener->onAdShowComplete("Android_Rewarded", true);
    service.listener->onAdShowFailed("Android_Rewarded", "kind", "message");

    // In order: the early load fails, another ad's loading counts as a failure, and the own ad's
    // as success. Then breaking off the own ad fails, completing another one fails, completing the
    // own one succeeds, and the failed showing adds the last n.
    EXPECT_EQ(outcomes, "nnynnyn");
    EXPECT_THAT(service.calls, ElementsAre("initialize 42 false", "load Android_Rewarded", "show Android_Rewarded"));
}

// Kept outside the client, which the manager receives through a factory, so the test can queue
// events and still read the calls after the client has disconnected.
struct Script {
    std::vector<std::string> calls;
    std::function<void(RealtimeClient::Listener&)> nextEvent;
};

class ScriptedClient : public RealtimeClient {
public:
    explicit ScriptedClient(Script& played) : script(played) {}

    void processEvents() override {
        // The event is taken out before it runs, so it is delivered once and a later step does not
        // repeat it.
        if (const auto event = std::exchange(script.nextEvent, {}))
            event(*listener);
    }
    void enableConsoleTrace(LogLevel) override {}
    void connect(const Options& options) override {
        script.calls.push_back(fmt::format("connect {}:{} {}", options.host, options.tcpPort, options.zone));
    }
    void setUpEncryption() override { script.calls.emplace_back("encrypt"); }
    void login(const std::string& username) override { script.calls.push_back("login " + username); }
    void disconnect() override { script.calls.emplace_back("disconnect"); }
    bool isConnected() const override { return true; }
    std::string version() const override { return "1"; }
    std::string connectionMode() const override { return "socket"; }

private:
    Script& script;
};

TEST(RealtimeClientManager, ConnectsEncryptsLogsInAndExplainsWhatGoesWrong) {
    Script script;
    TestGame game;
    game.device.realtimeFactory = [&] { return std::make_unique<ScriptedClient>(script); };
    gameSettings().realtimeHost = "host";
    gameSettings().realtimeUsername = "ada";
    RealtimeClientManager& manager = *RealtimeClientManager::instance;
    manager.encrypt = true;
    manager.errorText = &kit::label(game.scene().canvas, "Error", Place::fill(), "");
    manager.mainPanel = &game.scene().canvas.addWidget("Main", Place::fill());
    // Queues one event and runs one step, in which the manager lets the client process it.
    const auto happens = [&](auto event) {
        script.nextEvent = event;
        game.step();
    };

    // Each success triggers the next call: connecting leads to encryption because it is switched
    // on above, and encryption to the login. The login error and the kick add no calls, only
    // texts, and the kick also hides the main panel.
    manager.connectToRealtimeServer();
    happens([](auto& listener) { listener.onConnection(true); });
    happens([](auto& listener) { listener.onEncryptionSetUp(true, ""); });
    happens([](auto& listener) { listener.onLoginError("taken"); });
    EXPECT_TRUE(game.sees("Login failed due to the following error: taken"));
    happens([](auto& listener) { listener.onConnectionLost(RealtimeClient::DisconnectReason::Kick); });
    EXPECT_TRUE(game.sees("An unexpected disconnection occurred; you have been kicked"));
    EXPECT_FALSE(manager.mainPanel->isActive());

    // Quitting must close the connection, which is the last entry of the script.
    engine().quit();
    EXPECT_THAT(script.calls, ElementsAre("connect host:9933 QORVA", "encrypt", "login ada", "disconnect"));
}

} // namespace
} // namespace qorva
