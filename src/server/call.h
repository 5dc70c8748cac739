#pragma once

#include "server/content/content.h"
#include "server/database.h"
#include "server/fields.h"

#include <random>

namespace qorva::server {

/// One request being answered, inside its transaction.
struct Call {
    Database& db;
    const Content& content;
    std::mt19937_64& random;
    Time now;
    Fields fields;
    /// Who is asking; 0 on the few routes that need no login.
    int player = 0;
    /// Sent back in the header "auth-token".
    std::string newToken = {};
};

} // namespace qorva::server
