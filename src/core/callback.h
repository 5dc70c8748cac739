#pragma once

#include <functional>
#include <string>

namespace qorva {

/// The shape of every answer from the server and of every dialog button.
using Callback = std::function<void(const std::string&)>;

} // namespace qorva
