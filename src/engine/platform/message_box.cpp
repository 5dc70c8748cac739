#include "engine/platform/message_box.h"

#include <SDL.h>

namespace qorva {

void showMessageBox(const std::string& title, const std::string& message) {
    if (messageBoxStandIn)
        messageBoxStandIn(title, message);
    else
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

} // namespace qorva
