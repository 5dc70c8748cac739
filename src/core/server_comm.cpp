#include "core/server_comm.h"

#include "core/data_manager.h"
#include "core/game_settings.h"
#include "core/modal_message.h"
#include "core/scenes.h"
#include "engine/engine.h"
#include "engine/platform/files.h"

#include <random>
#include <sstream>

namespace qorva {
namespace {

constexpr int HTTP_UNAVAILABLE = 503;

// From the system's own source: the game's generator can be seeded, and this is what logs the player in.
std::string makeGuid() {
    std::random_device source;
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : guid)
        if (digit == 'x' || digit == 'y')
            digit = "0123456789abcdef"[digit == 'x' ? source() % 16 : 8 + source() % 4];
    return guid;
}

void updateAuthToken(const HttpResponse& response) {
    const auto token = response.headers.find("auth-token");
    if (token == response.headers.end() || token->second.empty())
        return;
    // Sent back in a header line, such a token would break that line or end it early.
    if (!fitsAHeader(token->second)) {
        logLine("ERROR : The server's auth token holds a control character; the one held is kept");
        return;
    }
    dataStore().authToken = token->second;
}

} // namespace

std::string ServerComm::getGuid() {
    const std::filesystem::path file = platform().dataFolder() / "guid.data";
    if (!std::filesystem::exists(file))
        writeFileAtomically(file, makeGuid() + "\n");

    std::istringstream lines{readFile(file).value_or("")};
    std::string last;
    for (std::string line; std::getline(lines, line);)
        last = line.substr(0, line.find('\r'));
    return last;
}

std::optional<std::string> ServerComm::guidOrFailure(const Callback& callback400) {
    try {
        return getGuid();
    } catch (const std::exception& error) {
        // A device that cannot be told apart would log in as a stranger each time, so it does not log in at all.
        logLine(fmt::format("The installation's identifier cannot be kept: {}", error.what()));
        after(0, [callback400] { callback400(""); });
        return std::nullopt;
    }
}

Routine ServerComm::sendRequest(Form form, std::string path, Callback callback, Callback callback400) {
    form.push_back({"version", applicationVersion()});
    HttpRequest request{gameSettings().apiUrl + path, std::move(form), {}, serverTimeout};
    request.headers["Authorization"] = "Bearer " + dataStore().authToken;
    const bool carriesALogin = !dataStore().authToken.empty();

    const PendingResponse pending = engine().http.post(std::move(request));
    do
        co_await nextFrame();
    while (!pending->has_value());

    const HttpResponse& response = **pending;
    if (response.status == HTTP_UNAVAILABLE) {
        showMaintenanceModeMessage(response.body);
    } else if (response.result() != HttpResponse::Result::Success) {
        handle400Errors(response, callback400);
    } else {
        // The server took the login it was sent.
        if (carriesALogin)
            dataStore().restartedForExpiredLogin = false;
        updateAuthToken(response);
        callback(response.body);
    }
}

void ServerComm::handle400Errors(const HttpResponse& response, const Callback& callback400) {
    if (const auto error = fromJson<Error400>(response.body)) {
        if (error->errorCode == Reply::SESSION_EXPIRED) {
            logLine("ERROR : User Session Expired");
            onSessionExpired(callback400);
            return;
        }
        logLine(error->errorCode == Reply::UNAUTHORIZED
                    ? "ERROR : Unauthorized"
                    : fmt::format("ERROR : Unhandled Error # {}", error->errorCode));
    }
    callback400("");
}

void ServerComm::onSessionExpired(const Callback& callback400) {
    if (!expiredLoginRestarts) {
        callback400("");
        return;
    }
    // However long the new login takes, a restart that has not yet made a login good would only lead to another.
    if (dataStore().restartedForExpiredLogin) {
        modalMessage->show("Oh No :(", UNABLE_TO_CONNECT, "Retry", RESTART_GAME);
        return;
    }
    dataStore().restartedForExpiredLogin = true;
    restartGame();
}

void ServerComm::showMaintenanceModeMessage(const std::string& body) {
    const std::string message = readReply<MaintenanceMessage>(body).message;
    modalMessage->show("Down For Maintenance",
                       message.empty() ? "The server is taking a short break.  Please try again soon." : message,
                       "Reload Game", RESTART_GAME);
}

} // namespace qorva
