#pragma once

#include "server/call.h"

namespace qorva::server {

/// The hash that stands for the device and installation named in the form.
std::string installationHash(const Call& call);

/// Sets `call.player` and gives the answer a fresh token.
void logIn(Call& call, int player);

/// Nothing when the token is unknown or has expired.
std::optional<int> playerOfToken(Call& call, const std::string& token);

} // namespace qorva::server
