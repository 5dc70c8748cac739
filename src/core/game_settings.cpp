/*
 * Holds the one settings object and opens the links set in it. An address that is not set leads to
 * a log line instead of a call to the platform.
 */
#include "core/game_settings.h"

#include "engine/engine.h"

namespace qorva {
namespace {

void openLink(std::string_view what, const std::string& url) {
    if (url.empty())
        logLine(fmt::format("No {} is set, so there is nothing to open", what));
    else
        platform().openUrl(url);
}

} // namespace

GameSettings& gameSettings() {
    // Created at the first call and shared from then on; callers get a reference they can also
    // write through.
    static GameSettings settings;
    return settings;
}

void openStorePage() { openLink("store page", gameSettings().storePage); }

void openSupportMail() {
    const std::string& address = gameSettings().supportMail;
    // The prefix is added only to a real address, since "mailto:" alone would pass openLink's
    // check for an empty link.
    openLink("support mail address", address.empty() ? "" : "mailto:" + address);
}

void openChatInvitation() { openLink("chat invitation", gameSettings().chatInvitation); }

} // namespace qorva
