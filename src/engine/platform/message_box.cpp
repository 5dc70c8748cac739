#include "engine/platform/message_box.h"

#include <SDL.h>

#include <sstream>

namespace qorva {
namespace {

/// SDL's window on X11 sets a message on one line however long it is, and a long one ran off a small display.
constexpr size_t LINE_LENGTH = 72;

std::string wrapped(const std::string& message) {
    std::istringstream words{message};
    std::string lines, line;
    for (std::string word; words >> word;) {
        if (!line.empty() && line.size() + 1 + word.size() > LINE_LENGTH)
            lines += std::exchange(line, {}) + '\n';
        line += (line.empty() ? "" : " ") + word;
    }
    return lines + line;
}

} // namespace

void showMessageBox(const std::string& title, const std::string& message) {
    const std::string lines = wrapped(message);
    if (messageBoxStandIn)
        messageBoxStandIn(title, lines);
    else
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr);
}

} // namespace qorva
