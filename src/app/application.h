#pragma once

#include "engine/engine.h"
#include "engine/net/http.h"
#include "server/http_server.h"

namespace qorva {

/// The whole game, set to open on its splash screen. Throws one plain sentence when it cannot start.
class Application {
public:
    struct Options {
        /// Takes the place of the settings file's.
        std::string apiUrl;
        Screen screen = {};
        uint64_t seed = 1;
    };

    Application(Platform& platform, AudioDevice& audio, const Options& options);
    ~Application();

    Engine& engine() { return runner; }

private:
    /// Runs when no address is set. Declared first, so that it outlasts the game's last request.
    std::optional<server::HttpServer> builtInServer;
    std::unique_ptr<HttpTransport> http = makeCurlTransport();
    Engine runner;
};

/// Runs `start`. When it throws, says why on standard error and in a message box, and returns false.
bool startedOrToldWhyNot(const std::function<void()>& start);

} // namespace qorva
