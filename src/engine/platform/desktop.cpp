/*
 * Answers the game's questions about its device from SDL, the system's locale data and the file
 * system. Advertisements and real-time play go to two small classes that report failure through
 * the usual listeners. The constructor reads the culture once and makes the data folder, so a
 * `Desktop` that exists has a folder.
 */
#include "engine/platform/desktop.h"

#include "engine/log.h"
#include "engine/platform/files.h"

#include <SDL.h>
#include <fmt/format.h>
#include <langinfo.h>

#include <clocale>
#include <utility>

namespace qorva {
namespace {

class NoAds : public AdService {
public:
    bool isSupported() const override { return false; }
    void initialize(const std::string&, bool, Listener& listener) override {
        listener.onInitializationFailed(ERROR, MESSAGE);
    }
    void load(const std::string& adUnit, Listener& listener) override {
        listener.onAdFailedToLoad(adUnit, ERROR, MESSAGE);
    }
    void show(const std::string& adUnit, Listener& listener) override {
        listener.onAdShowFailed(adUnit, ERROR, MESSAGE);
    }

private:
    static constexpr const char *ERROR = "not supported", *MESSAGE = "This device shows no advertisements";
};

class NoRealtime : public RealtimeClient {
public:
    void processEvents() override {
        // The flag is cleared before the listener hears of it, so a `connect` made inside the
        // callback is kept for the next `processEvents`, and one attempt is reported once.
        if (std::exchange(connecting, false) && listener)
            listener->onConnection(false);
    }
    void enableConsoleTrace(LogLevel) override {}
    void connect(const Options&) override { connecting = true; }
    void setUpEncryption() override {}
    void login(const std::string&) override {}
    void disconnect() override {}
    bool isConnected() const override { return false; }
    std::string version() const override { return "none"; }
    std::string connectionMode() const override { return "none"; }

private:
    bool connecting = false;
};

Culture readCulture() {
    Culture culture;
    // A locale object of its own takes the user's settings from the environment and leaves the
    // program's global locale alone. Without one the defaults of `Culture` stand.
    const locale_t locale = newlocale(LC_NUMERIC_MASK | LC_TIME_MASK, "", nullptr);
    if (!locale)
        return culture;
    // A German locale, for one, gives "," here and "." between groups.
    culture.decimalSeparator = nl_langinfo_l(RADIXCHAR, locale);
    // The C locale names no group separator, and gets the English one.
    if (const std::string group = nl_langinfo_l(THOUSEP, locale); !group.empty() || culture.decimalSeparator != ".")
        culture.groupSeparator = group;
    // The C library numbers its month items in sequence, so index 0 is January.
    for (size_t month = 0; month < culture.monthNames.size(); ++month) {
        culture.monthNames[month] = nl_langinfo_l(MON_1 + nl_item(month), locale);
        culture.shortMonthNames[month] = nl_langinfo_l(ABMON_1 + nl_item(month), locale);
    }
    // The names must be read before this, since they belong to the locale.
    freelocale(locale);
    return culture;
}

} // namespace

std::string applicationVersion() { return QORVA_VERSION; }

Desktop::Desktop(std::filesystem::path data, std::function<Bitmap()> screenCapture)
    : folder(std::move(data)), capture(std::move(screenCapture)), deviceCulture(readCulture()) {
    // An error code in place of an exception lets the message name the folder and a remedy. A
    // folder that already exists is no error.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw std::runtime_error(
            fmt::format("Qorva cannot keep its data in {} ({}). Let this user write there, or choose another folder "
                        "with --data-dir.",
                        folder.string(), error.message()));
}

std::string Desktop::deviceId() const {
    // Hashed (FNV-1a) with the game's name, since the machine's own identifier is not meant to leave it.
    uint64_t hash = 0xCBF29CE484222325ull;
    for (const char c : "qorva" + readFile("/etc/machine-id").value_or(""))
        hash = (hash ^ uint8_t(c)) * 0x100000001B3ull;
    // Padded with zeros, so the result has 16 digits whatever the hash.
    return fmt::format("{:016x}", hash);
}

void Desktop::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        logLine(fmt::format("Could not open {}: {}", url, SDL_GetError()));
}

void Desktop::showKeyboard(bool shown) { shown ? SDL_StartTextInput() : SDL_StopTextInput(); }

AdService& Desktop::ads() {
    static NoAds none;
    return none;
}

std::unique_ptr<RealtimeClient> Desktop::makeRealtimeClient() { return std::make_unique<NoRealtime>(); }

} // namespace qorva
