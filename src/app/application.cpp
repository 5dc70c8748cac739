#include "app/application.h"

#include "app/game_scenes.h"
#include "app/settings_file.h"
#include "core/scenes.h"

namespace qorva {

Application::Application(Platform& platform, AudioDevice& audio, const Options& options)
    : runner({platform, *http, audio, options.screen, options.seed}) {
    GameSettings& settings = gameSettings() = readSettingsFile(platform.dataFolder());
    if (!options.apiUrl.empty())
        settings.apiUrl = checkedApiUrl(options.apiUrl);

    defineScenes(runner);
    addLastingServices();
    runner.loadScene(SPLASH_SCENE);
}

Application::~Application() = default;

} // namespace qorva
