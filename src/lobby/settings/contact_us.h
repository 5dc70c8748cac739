#pragma once

#include "art/kit.h"

namespace qorva {

class MainLobby;

inline constexpr Vec2 CONTACT_BUTTON{470, 108};

/// The screen that says how to reach support, and what to tell them. Hidden at first.
Widget& buildContactUsScreen(Widget& parent, MainLobby& lobby);

/// The links to the support mail and to the players' chat, side by side.
void buildContactButtons(Widget& parent, const Place& place, MainLobby& lobby);

std::string deviceIdText();

} // namespace qorva
