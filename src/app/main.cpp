/*
 * Reads the command line, builds the window, devices and game as one object, and runs the window
 * on the game's engine. A failure while building is reported by startedOrToldWhyNot, a later one
 * by the handler around main, and both exit with 1.
 */
#include "app/application.h"
#include "engine/platform/desktop.h"
#include "engine/platform/files.h"
#include "engine/platform/window.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <random>

namespace {

using namespace qorva;

/// Everything the game needs on a desktop, in the order it is made.
struct OnADesktop {
    OnADesktop(bool fullScreen, const std::string& apiUrl, const std::string& dataFolder)
        : window(fullScreen ? Window::Mode::FullScreen : Window::Mode::Resizable),
          desktop(dataFolder.empty() ? defaultDataFolder() : std::filesystem::path{dataFolder},
                  [this] { return window.capture(engine()); }),
          audio(openAudioDevice()),
          game(desktop, *audio,
               {apiUrl, Screen::forDisplay(window.displaySize().x, window.displaySize().y), std::random_device{}()}) {}

    // Members are made in this order and destroyed in reverse. The game takes its screen size from
    // the window and uses the desktop and audio, so it must come last.
    Window window;
    Desktop desktop;
    std::unique_ptr<AudioDevice> audio;
    Application game;
};

} // namespace

int main(int argc, char** argv) try {
    std::string apiUrl, dataFolder;
    bool fullScreen = false;
    CLI::App commandLine{"Qorva: build a maze of towers on a floating island.", "qorva"};
    commandLine.set_version_flag("--version", "Qorva " + applicationVersion());
    commandLine.add_option("--api-url", apiUrl, "Play on this server instead of the built-in one")->type_name("URL");
    commandLine.add_option("--data-dir", dataFolder, "Keep the settings and the saved game here")->type_name("DIR");
    commandLine.add_flag("--fullscreen", fullScreen, "Fill the display");
    // Returns from main by itself for --help, --version or a bad argument, before a window opens.
    CLI11_PARSE(commandLine, argc, argv);

    std::unique_ptr<OnADesktop> running;
    if (!startedOrToldWhyNot([&] { running = std::make_unique<OnADesktop>(fullScreen, apiUrl, dataFolder); }))
        return 1;
    running->window.run(running->game.engine());
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
