#pragma once

#include <string>

namespace qorva {

/// The addresses and names that an installation may set. Filled once at start.
struct GameSettings {
    /// Without a trailing "/".
    std::string apiUrl;
    std::string storePage, supportMail, chatInvitation;
    std::string adGameId;
    std::string realtimeHost, realtimeUsername;
    /// What became of a saved game that could not be read, told before anything else.
    std::string savedGameNotice;
};

GameSettings& gameSettings();

/// Each opens its link outside the game, or logs that it is not set.
void openStorePage();
void openSupportMail();
void openChatInvitation();

} // namespace qorva
