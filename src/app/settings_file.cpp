/*
 * Fills a GameSettings from the optional settings.ini, one "name = value" line at a time. Blank
 * lines and lines starting with # are passed over; any other line is split, looked up by name in a
 * fixed table and written to the matching field, with the API address going through checkedApiUrl
 * first. A bad line raises a plain sentence, which the reading loop rethrows with the file and
 * line number, so the first bad line ends the reading and no half-filled settings are returned.
 */
#include "app/settings_file.h"

#include "engine/net/http.h"
#include "engine/platform/files.h"

#include <sstream>

namespace qorva {
namespace {

// Carriage returns count as blanks, so files with Windows line ends read the same. For "  ab \r"
// the first kept index is 2 and the last is 3, giving "ab".
std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The digits-and-dots test keeps out a domain name that merely starts with "127.".
bool isLoopback(const std::string& host) {
    const bool numeric = host.find_first_not_of("0123456789.") == std::string::npos;
    return host == "localhost" || host == "[::1]" || (numeric && host.starts_with("127."));
}

void applyLine(GameSettings& settings, const std::string& line) {
    static const std::map<std::string, std::string GameSettings::*> fields{
        {"api_url", &GameSettings::apiUrl},
        {"store_page", &GameSettings::storePage},
        {"support_mail", &GameSettings::supportMail},
        {"chat_invitation", &GameSettings::chatInvitation},
        {"ad_game_id", &GameSettings::adGameId},
        {"realtime_host", &GameSettings::realtimeHost},
        {"realtime_username", &GameSettings::realtimeUsername},
    };
    // Splitting at the first "=" lets a value contain more of them: "a = b=c" gives the value
    // "b=c".
    const size_t equals = line.find('=');
    if (equals == std::string::npos)
        throw std::runtime_error("Expected \"name = value\".");
    const std::string name = trimmed(line.substr(0, equals)), value = trimmed(line.substr(equals + 1));
    const auto field = fields.find(name);
    if (field == fields.end())
        throw std::runtime_error(fmt::format("There is no setting named \"{}\".", name));
    // An empty address is stored unchecked, and a name that is repeated takes its last value.
    settings.*field->second = field->second == &GameSettings::apiUrl && !value.empty() ? checkedApiUrl(value) : value;
}

} // namespace

GameSettings readSettingsFile(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / "settings.ini";
    const std::optional<std::string> text = readFile(file);
    // A missing file is no error and leaves the defaults; a file that exists but cannot be read
    // is.
    if (!text && std::filesystem::exists(file))
        throw std::runtime_error(file.string() +
                                 " cannot be read. Make it a file that this user may read, or remove it.");

    GameSettings settings;
    std::istringstream lines{text.value_or("")};
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        line = trimmed(line);
        try {
            if (!line.empty() && !line.starts_with('#'))
                applyLine(settings, line);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(
                fmt::format("{}, line {}: {} Mend the line or remove it.", file.string(), number, error.what()));
        }
    }
    return settings;
}

std::string checkedApiUrl(std::string url) {
    const std::optional<UrlParts> parts = parseUrl(url);
    if (!parts || (parts->scheme != "https" && (parts->scheme != "http" || !isLoopback(parts->host))))
        throw std::runtime_error("The server's address must begin with https://, unless it is on this machine.");
    // Removes the whole run of slashes at the end, not just one.
    url.erase(url.find_last_not_of('/') + 1);
    return url;
}

} // namespace qorva
