/*
 * Lays out the name panel: a full-screen backdrop with the entry popup, the welcome popup and a
 * spinner on top of it. build() sets the lobby pointer, lets buildEntry and buildWelcome fill in
 * the widget pointers, and hands the panel back hidden. The handlers use those pointers untested,
 * so all of them must be set before show() is called.
 */
#include "art/models.h"
#include "core/name_field.h"
#include "core/records/names.h"
#include "core/records/tables.h"
#include "lobby/page.h"
#include "lobby/settings/change_username_panel.h"

namespace qorva {
namespace {

using namespace theme;

// Shared by both popups, so the welcome takes the exact spot of the entry form.
const Place POPUP = Place::around(anchor::CENTER, {0, -50}, {1000, 540});
const Place BUTTON = Place::at(anchor::BOTTOM, {0, 14}, {420, 116});

} // namespace

ChangeUsernamePanel& ChangeUsernamePanel::build(Widget& parent, MainLobby& lobby) {
    Widget& root = parent.addWidget("ChangeUsernamePanel", Place::fill());
    auto& panel = root.add<ChangeUsernamePanel>();
    panel.mainLobby = &lobby;
    kit::sky(root);
    kit::logo(root, Place::at(anchor::TOP, {0, -50}, {900, 240}));
    kit::image(root, "Tower", Place::around(anchor::CENTER, {-710, -90}, {380, 380}),
               towerPortrait(Towers::CANNON_TOWER));
    kit::image(root, "Enemy", Place::around(anchor::CENTER, {710, -70}, {360, 360}), enemyPortrait(Enemies::BOO));
    panel.buildEntry();
    panel.buildWelcome();
    // Hangs on the root and not on a popup, so hiding either popup leaves it alone and the
    // handlers must switch it off themselves.
    panel.loadingIcon = &buildHiddenSpinner(root);
    panel.setActive(false);
    return panel;
}

void ChangeUsernamePanel::buildEntry() {
    const kit::Dialog frame = kit::dialog(widget(), "Popup", POPUP, "Choose Your Name");
    popup = &frame.panel;
    kit::label(frame.body, "Hint", Place::top(70, {0, 4}), "This is how other players will see you.", BODY.sized(38));
    username = &kit::textField(frame.body, "UsernameInput", Place::top(116, {70, 96}), "Enter a name");
    limitToName(*username, LONGEST_USERNAME);
    // Enter and the button below run the same submit handler; onChanged decides whether that
    // handler will act.
    username->onChanged = handler(&ChangeUsernamePanel::onUsernameChanged);
    username->onSubmit = handler(&ChangeUsernamePanel::onUsernameSubmitted);
    submitButton = &kit::button(frame.body, "SubmitButton", BUTTON, "Submit", kit::Tone::Green,
                                handler(&ChangeUsernamePanel::onUsernameSubmitted));

    // A child of the popup, so it disappears with it. With a height of 124 and an offset of -144
    // it hangs 20 below the popup's lower edge.
    errorMessageContainer = &kit::card(*popup, "ErrorMessageContainer",
                                       Place::at(anchor::BOTTOM, {0, -144}, {1000, 124}), RED.darker(0.2f));
    kit::image(*errorMessageContainer, "Icon", Place::left(80, {24, 0}), kit::icon("warning"));
    errorPopupMessage = &kit::label(*errorMessageContainer, "ErrorPopupMessage", Place::fill({120, 8, 24, 8}), "",
                                    BODY.bold().wrapped().verbatim());
}

void ChangeUsernamePanel::buildWelcome() {
    const kit::Dialog frame = kit::dialog(widget(), "SuccessPopup", POPUP, "You're In!");
    successPopup = &frame.panel;
    // The message contains a name that a player typed, so it is set verbatim and markup in it is
    // not read as styling.
    successPopupMessage = &kit::label(frame.body, "SuccessPopupMessage", Place::top(230, {30, 0}), "",
                                      TITLE.sized(54).colored(TEXT_GOLD).wrapped().verbatim());
    kit::button(frame.body, "WootButton", BUTTON, "Woot!", kit::Tone::Green,
                handler(&ChangeUsernamePanel::onUsernameWootButton));
}

} // namespace qorva
