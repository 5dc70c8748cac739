#include "app/application.h"

#include "app/game_scenes.h"
#include "app/settings_file.h"
#include "core/scenes.h"
#include "engine/platform/files.h"

namespace qorva {

Application::Application(Platform& platform, AudioDevice& audio, const Options& options)
    : runner({platform, *http, audio, options.screen, options.seed}) {
    GameSettings& settings = gameSettings() = readSettingsFile(platform.dataFolder());
    if (!options.apiUrl.empty())
        settings.apiUrl = checkedApiUrl(options.apiUrl);
    if (settings.apiUrl.empty()) {
        const server::GameServer::Options local{platform.dataFolder(), programFolder() / "assets" / "content",
                                                [&platform] { return platform.now(); }, options.seed};
        settings.apiUrl = builtInServer.emplace(local, server::HttpServer::Address{}).url();
    }

    defineScenes(runner);
    addLastingServices();
    runner.loadScene(SPLASH_SCENE);
}

Application::~Application() = default;

} // namespace qorva
