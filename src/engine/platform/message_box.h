#pragma once

#include <functional>
#include <string>

namespace qorva {

/// Shows the message in a window of its own, in lines that fit a small display, and returns when the player has
/// closed it. Without a display it shows nothing.
void showMessageBox(const std::string& title, const std::string& message);

/// Takes the place of the window while it is set, since tests open none.
inline std::function<void(const std::string& title, const std::string& message)> messageBoxStandIn;

} // namespace qorva
