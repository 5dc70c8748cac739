/*
 * Starts the game: it loads the settings, settles which server to talk to, then registers the
 * scenes and opens the splash screen. An address from the options wins over the one in the
 * settings file, and only when both are empty does a server start inside this process.
 */
#include "app/application.h"

#include "app/game_scenes.h"
#include "app/settings_file.h"
#include "core/scenes.h"
#include "engine/log.h"
#include "engine/platform/files.h"
#include "engine/platform/message_box.h"
#include "server/database.h"

#include <fmt/format.h>

namespace qorva {

Application::Application(Platform& platform, AudioDevice& audio, const Options& options)
    : runner({platform, *http, audio, options.screen, options.seed}) {
    // Refers to the shared settings themselves, so the address and notice set below are seen by
    // whatever reads gameSettings().
    GameSettings& settings = gameSettings() = readSettingsFile(platform.dataFolder());
    if (!options.apiUrl.empty())
        settings.apiUrl = checkedApiUrl(options.apiUrl);
    if (settings.apiUrl.empty()) {
        const server::GameServer::Options local{platform.dataFolder(), programFolder() / "assets" / "content",
                                                [&platform] { return platform.now(); }, options.seed};
        try {
            settings.apiUrl = builtInServer.emplace(local, server::HttpServer::Address{}).url();
        } catch (const server::DamagedFile& error) {
            logLine(error.what());
            const std::filesystem::path kept =
                server::setAside(platform.dataFolder() / server::GameServer::DATABASE_FILE);
            // The damaged file has been set aside by now, so this attempt begins a new one. An
            // exception here is not caught again and leaves the constructor.
            settings.apiUrl = builtInServer.emplace(local, server::HttpServer::Address{}).url();
            settings.savedGameNotice =
                fmt::format("Your saved game could not be read, so a new one has begun, and the old one is kept at {}.",
                            kept.string());
        }
    }

    defineScenes(runner);
    addLastingServices();
    // Loads by name, so the scenes have to be defined first.
    runner.loadScene(SPLASH_SCENE);
}

Application::~Application() = default;

bool startedOrToldWhyNot(const std::function<void()>& start) {
    try {
        start();
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        // Started from a desktop's menu, the game has nobody reading its standard error.
        showMessageBox("Qorva cannot start", error.what());
        return false;
    }
}

} // namespace qorva
