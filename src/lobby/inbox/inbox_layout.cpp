/*
 * Builds the inbox as a dialog under the top bar, wires its widget pointers and leaves it hidden
 * until it is opened.
 */
#include "lobby/inbox/inbox.h"
#include "lobby/main_lobby.h"
#include "lobby/page.h"

namespace qorva {

Inbox& Inbox::build(Widget& parent, MainLobby& lobby) {
    const kit::Dialog frame = kit::dialog(parent, "Inbox", Place::at(anchor::TOP, {0, -topBar::HEIGHT}, {1560, 906}),
                                          "Inbox", [&lobby] { lobby.onInboxCloseButtonPressed(); });
    auto& inbox = frame.panel.add<Inbox>();
    inbox.mainLobby = &lobby;
    // The top inset adds the header's height, so the list starts 8 below the header.
    inbox.listing = &kit::list(frame.panel, "Listing", Place::fill({8, kit::DIALOG_HEADER + 8, 8, 14}));
    inbox.noNewMessages = &buildEmptyNote(frame.body, "NoNewMessages", kit::icon("inbox"), "No new messages");
    inbox.loadingIcon = &buildHiddenSpinner(frame.body);
    inbox.setActive(false);
    return inbox;
}

} // namespace qorva
