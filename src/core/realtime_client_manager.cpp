/*
 * Drives a real-time connection through callbacks. Connecting leads to `onConnection`, then to
 * encryption if `encrypt` is set, and then to the login. Events are pumped once a frame from
 * `onUpdate`, and a lost connection drops the client and brings the login panel back.
 */
#include "core/realtime_client_manager.h"

#include "core/game_settings.h"
#include "engine/engine.h"

namespace qorva {
namespace {

using Reason = RealtimeClient::DisconnectReason;

constexpr int TCP_PORT = 9933, HTTP_PORT = 8080, HTTPS_PORT = 8443;
constexpr const char* ZONE = "QORVA";

std::string describe(Reason reason) {
    switch (reason) {
    case Reason::Manual:
        return "you have disconnected";
    case Reason::Idle:
        return "you have been idle for too much time";
    case Reason::Kick:
        return "you have been kicked";
    case Reason::Ban:
        return "you have been banned";
    default:
        return "reason is unknown.";
    }
}

} // namespace

void RealtimeClientManager::onStart() { platform().keepRunningInBackground(); }

void RealtimeClientManager::onUpdate() {
    // The local copy keeps the client alive while its events run, since `onConnectionLost` empties
    // the member in the middle of them.
    if (const auto current = client)
        current->processEvents();
}

void RealtimeClientManager::onQuit() {
    if (client && client->isConnected())
        client->disconnect();
}

void RealtimeClientManager::connectToRealtimeServer() {
    logLine("Connecting to the real-time server");
    client = platform().makeRealtimeClient();
    // Set before `connect`, so that no event of the new connection is missed.
    client->listener = this;
    client->enableConsoleTrace(RealtimeClient::LogLevel::Info);
    client->connect({.host = gameSettings().realtimeHost,
                     .zone = ZONE,
                     .tcpPort = TCP_PORT,
                     .httpPort = HTTP_PORT,
                     .httpsPort = HTTPS_PORT,
                     .useHttpTunnel = useHttpTunnel,
                     .useHttps = encrypt,
                     .debug = true});
}

void RealtimeClientManager::onConnection(bool success) {
    if (!success) {
        logLine("The connection to the real-time server failed");
        return;
    }
    logLine("Real-time client version: " + client->version());
    logLine("Connection mode: " + client->connectionMode());
    // With encryption on, the login waits for `onEncryptionSetUp`, so that it is not sent before
    // the setup succeeds.
    if (encrypt)
        client->setUpEncryption();
    else
        Login();
}

void RealtimeClientManager::onEncryptionSetUp(bool success, const std::string& error) {
    if (success) {
        Login();
        return;
    }
    logLine("Encryption initialization failed: " + error);
    // `onConnectionLost` empties `client`, so neither this method nor `onLoginError` uses it after
    // disconnecting.
    client->disconnect();
    showError("Encryption initialization failed");
}

void RealtimeClientManager::Login() { client->login(gameSettings().realtimeUsername); }

void RealtimeClientManager::onLogin() { logLine("Logged in to the real-time server"); }

void RealtimeClientManager::onLoginError(const std::string& error) {
    client->disconnect();
    showError("Login failed due to the following error:\n" + error);
}

void RealtimeClientManager::onConnectionLost(Reason reason) {
    // Empties the member first, then detaches this listener from the old client, which can report
    // nothing more to it. Afterwards `onUpdate` and `onQuit` find null and do nothing.
    std::exchange(client, nullptr)->listener = nullptr;
    if (loginPanel)
        loginPanel->setActive(true);
    if (mainPanel)
        mainPanel->setActive(false);
    logLine("The real-time connection was lost; " + describe(reason));
    // A manual disconnection is only logged, which leaves an earlier message in `errorText`
    // standing.
    if (reason != Reason::Manual)
        showError("An unexpected disconnection occurred; " + describe(reason));
}

void RealtimeClientManager::showError(const std::string& text) {
    if (errorText)
        errorText->setText(text);
}

} // namespace qorva
