#include "app/application.h"
#include "engine/platform/desktop.h"
#include "engine/platform/files.h"
#include "engine/platform/window.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <random>

int main(int argc, char** argv) try {
    using namespace qorva;

    std::string apiUrl, dataFolder;
    bool fullScreen = false;
    CLI::App commandLine{"Qorva: build a maze of towers on a floating island.", "qorva"};
    commandLine.set_version_flag("--version", "Qorva " + applicationVersion());
    commandLine.add_option("--api-url", apiUrl, "Play on this server instead of the built-in one")->type_name("URL");
    commandLine.add_option("--data-dir", dataFolder, "Keep the settings and the saved game here")->type_name("DIR");
    commandLine.add_flag("--fullscreen", fullScreen, "Fill the display");
    CLI11_PARSE(commandLine, argc, argv);

    Window window{fullScreen ? Window::Mode::FullScreen : Window::Mode::Resizable};
    Desktop desktop{dataFolder.empty() ? defaultDataFolder() : std::filesystem::path{dataFolder},
                    [&] { return window.capture(engine()); }};
    const std::unique_ptr<AudioDevice> audio = openAudioDevice();
    const Screen screen = Screen::forDisplay(window.displaySize().x, window.displaySize().y);
    Application game{desktop, *audio, {apiUrl, screen, std::random_device{}()}};
    window.run(game.engine());
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
