#pragma once

#include "engine/engine.h"
#include "engine/net/http.h"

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
    std::unique_ptr<HttpTransport> http = makeCurlTransport();
    Engine runner;
};

} // namespace qorva
