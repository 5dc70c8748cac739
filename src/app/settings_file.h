#pragma once

#include "core/game_settings.h"

#include <filesystem>

namespace qorva {

/// Reads settings.ini from the data folder, if it is there. Throws a sentence naming the file and line it cannot use.
GameSettings readSettingsFile(const std::filesystem::path& dataFolder);

/// The address without a trailing "/". Throws unless it is HTTPS, or plain HTTP to this machine.
std::string checkedApiUrl(std::string url);

} // namespace qorva
