/*
 * Builds the contact screen and the pair of contact buttons, which the settings menu also places
 * in its own dialog. The buttons click through the lobby and then open their target; the screen
 * adds the details a player should quote.
 */
#include "core/game_settings.h"
#include "engine/engine.h"
#include "lobby/main_lobby.h"
#include "lobby/settings/contact_us.h"

namespace qorva {

using namespace theme;

std::string deviceIdText() { return "Device Id: " + platform().deviceId(); }

void buildContactButtons(Widget& parent, const Place& place, MainLobby& lobby) {
    Widget& row = kit::row(parent, "ContactButtons", place, 36);
    // The handler keeps open by value, because link's parameters are gone by the time of a press,
    // and lobby by reference, so the lobby must outlive the buttons.
    const auto link = [&](const char* name, const char* text, const char* icon, kit::Tone tone, void (*open)()) {
        kit::button(row, name, Place::sized(CONTACT_BUTTON), text, tone, [&lobby, open] {
            lobby.click();
            open();
        }).addIcon(kit::icon(icon));
    };
    link("SupportEmailButton", "Email Support", "inbox", kit::Tone::Green, openSupportMail);
    link("ChatButton", "Players' Chat", "chat", kit::Tone::Purple, openChatInvitation);
}

Widget& buildContactUsScreen(Widget& parent, MainLobby& lobby) {
    const kit::Dialog frame = kit::dialog(parent, "ContactUsScreen", Place::sized({1160, 640}), "Contact Us",
                                          [&lobby] { lobby.onCloseContactUs(); });
    kit::label(frame.body, "Invitation", Place::top(150, {40, 0}),
               "Found a bug, or have an idea?  We would love to hear from you.  Please include the details below when "
               "you write.",
               BODY.sized(38).wrapped());
    // The two lines fill the well exactly: 18 + 52 from the top and 52 + 18 from the bottom make
    // 140.
    Widget& details = kit::well(frame.body, "Details", Place::top(140, {60, 166}));
    kit::label(details, "ContactUsScreenDeviceId", Place::top(52, {PADDING, 18}), deviceIdText(), BODY.sized(32));
    kit::label(details, "ContactUsScreenGameVersion", Place::bottom(52, {PADDING, 18}),
               "Version: " + applicationVersion(), BODY.sized(32));
    buildContactButtons(frame.body, Place::bottom(CONTACT_BUTTON.y, {0, 22}), lobby);
    // Built once and hidden; showing it is left to the holder of the returned widget.
    frame.panel.setActive(false);
    return frame.panel;
}

} // namespace qorva
