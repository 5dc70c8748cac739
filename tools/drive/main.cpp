/*
 * Runs the game without a visible window and plays it by commands read line by line from standard
 * input. main builds the desktop, the game and the driver, then obeyInput passes the input to
 * obeyScript, which gives each command line to obey. A "play" command leads back into obeyScript
 * with a file, so scripts can nest. Game time comes from a count of frames and not from the real
 * clock, so a long wait takes only as long as its frames need to run. The first failed step ends
 * the run with exit code 1.
 */
#include "app/application.h"
#include "core/records/wire.h"
#include "drive/driver.h"
#include "engine/platform/desktop.h"
#include "engine/platform/window.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <atomic>
#include <fstream>

namespace {

using namespace qorva;

/// A desktop whose clock moves with the frames, so that waiting in the game is waiting for its built-in server too.
class DrivenDesktop : public Desktop {
public:
    using Desktop::Desktop;

    // Multiplies before it divides, so rounding never adds up over frames: 1 frame gives
    // 16,666,666 ns, 60 frames exactly one second and 90 frames 1.5 s.
    DateTime now() const override {
        return start + frames.load() * std::chrono::nanoseconds{std::chrono::seconds{1}} / 60;
    }
    void openUrl(const std::string& url) override { logLine("Opening " + url); }

    std::atomic<int64_t> frames = 0;
    // The real time at construction, as the qualified call goes past the override above. --date
    // replaces it, and goAway pushes it forward.
    DateTime start = Desktop::now();
};

/// Without --data-dir, a run starts as a new player and leaves nothing behind.
struct ScratchFolder {
    // mkdtemp writes the folder's final name over the X's in place, so path must already hold the
    // template, and the template must end in six X's.
    ScratchFolder() {
        if (!mkdtemp(path.data()))
            throw std::runtime_error("Could not make a temporary folder");
    }
    // A copy would delete the folder while the first object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        // The overload with an error code reports failure without a filesystem exception, which
        // must not leave a destructor.
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "qorva-XXXXXX";
};

void writePicture(const std::string& file) {
    // The flush comes before the test, so a write that fails only when the buffer is emptied
    // counts as a failure too.
    if (!(std::ofstream{file, std::ios::binary} << encodePng(platform().captureScreen()) << std::flush))
        throw std::runtime_error("could not write the file");
}

/// The player puts the game aside for so many hours, and comes back to it.
void goAway(Driver& driver, DrivenDesktop& desktop, float hours) {
    engine().notifyFocus(false);
    driver.step();
    // Only the start moves, so the hours pass without a frame being played: 1.5 moves the clock by
    // 5400 s. The step before it lets the game run one frame without focus at the old time.
    desktop.start +=
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<float, std::ratio<3600>>{hours});
    engine().notifyFocus(true);
    driver.step();
}

// Declared ahead because obeyScript, obey and play call each other in a circle.
int obeyScript(Driver& driver, DrivenDesktop& desktop, std::istream& script, const std::string& name);

/// Plays the steps of another script, as if they stood here.
void play(Driver& driver, DrivenDesktop& desktop, const std::string& file) {
    std::ifstream script{file};
    if (!script)
        throw std::runtime_error("could not read the file");
    // The failed line is already reported under the file's name. Throwing makes the calling "play"
    // line fail as well, so every outer script stops and reports its own line.
    if (obeyScript(driver, desktop, script, file) != 0)
        throw std::runtime_error("a step of it failed");
}

void obey(Driver& driver, DrivenDesktop& desktop, const std::string& line) {
    // Splits at the first blank only, so "tap New game" gives "tap" and "New game". A line without
    // a blank is all command, with an empty argument.
    const size_t blank = line.find(' ');
    const std::string command = line.substr(0, blank),
                      argument = blank == std::string::npos ? "" : line.substr(blank + 1);
    const std::map<std::string, std::function<void()>> commands{
        {"see", [&] { driver.see(argument); }},
        {"tap", [&] { driver.tap(argument); }},
        {"press", [&] { driver.press(argument); }},
        {"move", [&] { driver.move(argument); }},
        {"release", [&] { driver.release(); }},
        {"type", [&] { driver.type(argument); }},
        {"wait", [&] { driver.wait(std::stof(argument)); }},
        {"away", [&] { goAway(driver, desktop, std::stof(argument)); }},
        {"texts", [&] { fmt::print("{}\n", fmt::join(driver.texts(), "\n")); }},
        {"shot", [&] { writePicture(argument); }},
        {"play", [&] { play(driver, desktop, argument); }},
    };
    if (!commands.contains(command))
        throw std::invalid_argument("there is no such command");
    commands.at(command)();
    // Output to a pipe is buffered in blocks, so without this a program that reads the texts could
    // wait for them while this one waits for its next command.
    std::fflush(stdout);
}

// The game would carry on past an exception, but a scripted run should not.
std::string firstException;

// Stops at the first failure. Blank lines and those starting with # are skipped but still counted,
// so the reported number matches the file.
int obeyScript(Driver& driver, DrivenDesktop& desktop, std::istream& script, const std::string& name) {
    int status = 0, number = 1;
    for (std::string line; status == 0 && std::getline(script, line); ++number) {
        try {
            if (!line.empty() && !line.starts_with('#'))
                obey(driver, desktop, line);
            if (!firstException.empty())
                throw std::runtime_error("the game raised an exception: " + firstException);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}Line {}, \"{}\", failed: {}\n", name.empty() ? "" : name + ": ", number, line,
                       error.what());
            status = 1;
        }
    }
    return status;
}

int obeyInput(Driver& driver, DrivenDesktop& desktop) {
    // Log lines go to stderr, which leaves stdout to the commands' own output. Only the first
    // exception is kept, and obeyScript looks for it after each line.
    setLogSink([&](LogKind kind, std::string_view text) {
        fmt::print(stderr, "{}\n", text);
        if (kind == LogKind::Exception && firstException.empty())
            firstException = text;
    });
    const int status = obeyScript(driver, desktop, std::cin, "");
    setLogSink({});
    return status;
}

} // namespace

int main(int argc, char** argv) try {
    // Declared first and so destroyed last, after the game and the desktop that may use the
    // folder. That also holds when an exception ends main, as the locals are gone before the
    // handler runs.
    const ScratchFolder scratch;
    std::string apiUrl, date, dataFolder = scratch.path;
    uint64_t seed = 1;
    std::vector<int> size{1920, 1080};
    CLI::App commandLine{"Plays Qorva off screen, by commands from standard input:\n"
                         "  see TEXT | tap TARGET | press TARGET | move TARGET | release | type TEXT | wait SECONDS | "
                         "texts | shot FILE | away HOURS | play SCRIPT\n"
                         "A TARGET is a visible text, #objectName, @x,y or cell:col,row.\n"
                         "@x,y counts from the bottom left in the screen's units, which the --size scales alike on "
                         "both axes: 1080 high and 1920 to 2520 wide, or 1920 wide and up to 1440 high.",
                         "qorva-drive"};
    commandLine.add_option("--api-url", apiUrl, "Play on this server instead of the built-in one")->type_name("URL");
    commandLine.add_option("--data-dir", dataFolder, "Keep the saved game here instead of throwing it away")
        ->type_name("DIR");
    // An empty string tells CLI11 that the value is valid; other text is the error it shows.
    commandLine.add_option("--date", date, "Start the clock here, as in 2026-03-09T12:00:00Z")
        ->check([](const std::string& text) { return parseWireTime(text) ? "" : "That is not a date"; });
    commandLine.add_option("--seed", seed, "For the game's random source");
    commandLine.add_option("--size", size, "Of the pictures")
        ->type_name("WxH")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(16, 8192));
    CLI11_PARSE(commandLine, argc, argv);

    // Opened for the first picture, so that a run without one needs no graphics at all.
    std::optional<Window> window;
    // The callback refers to window, which is therefore declared before the desktop. Later
    // pictures reuse the window that the first one opened.
    DrivenDesktop desktop{dataFolder, [&] {
                              if (!window)
                                  window.emplace(Window::Mode::OffScreen, glm::ivec2{size[0], size[1]});
                              return window->capture(engine());
                          }};
    // Set before the game is built, so that it finds the chosen date from its start. Without a
    // parsed date the real time stays.
    desktop.start = parseWireTime(date).value_or(desktop.start);
    SilentAudio audio;
    const Application game{desktop, audio, {apiUrl, Screen::forDisplay(size[0], size[1]), seed}};

    Driver driver;
    // Counts the frame before it runs, so now() has already moved on by 1/60 s within it.
    driver.beforeStep = [&] { ++desktop.frames; };
    driver.step();
    const int status = obeyInput(driver, desktop);
    engine().http.waitForAnswers();
    engine().quit();
    return status;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
