/*
 * Takes a typed name to the server and shows the outcome. show() resets the panel to the entry
 * popup, a submit sends the cleaned name, and the reply leads either to the welcome popup or to an
 * error that fades by itself. The loading icon doubles as the sign that a request is out, so each
 * way a request can end has to hide it.
 */
#include "lobby/settings/change_username_panel.h"

#include "core/records/names.h"
#include "engine/scene/tween.h"
#include "engine/text/rich_text.h"
#include "lobby/main_lobby.h"

namespace qorva {
namespace {

constexpr float FADE_SECONDS = 0.3f, SHORT_ERROR_SECONDS = 3, LONG_ERROR_SECONDS = 8;
constexpr size_t LONGEST_SHORT_ERROR = 30;

// Counts control characters, the no-break space, the typographic spaces and the ideographic space
// as blank, besides the plain one.
bool isBlank(char32_t letter) {
    return letter <= ' ' || letter == 0xA0 || (letter >= 0x2000 && letter <= 0x200A) || letter == 0x3000;
}

// A joiner inside an emoji stays, or a family would fall apart into its people.
std::string withoutInvisibles(const std::string& typed) {
    std::string name;
    const std::u32string letters = decodeUtf8(typed);
    for (size_t i = 0; i < letters.size(); ++i)
        if ((letters[i] < 0x200B || letters[i] > 0x200D || joinsEmoji(letters, i)) && letters[i] != 0xFEFF)
            appendUtf8(name, letters[i]);
    return name;
}

} // namespace

void ChangeUsernamePanel::show() {
    setActive(true);
    loadingIcon->setActive(false);
    errorMessageContainer->setActive(false);
    popup->setActive(true);
    successPopup->setActive(false);
    submitButton->setInteractable(false);
    username->focus();
}

void ChangeUsernamePanel::onUsernameChanged() {
    // all_of is true for an empty text, so an empty field turns the button off as well.
    submitButton->setInteractable(!std::ranges::all_of(decodeUtf8(username->text()), isBlank));
}

// Enter in the field arrives here without passing the button, so the button's state has to be
// tested by hand.
void ChangeUsernamePanel::onUsernameSubmitted() {
    // Typing on while the request is out must not create a second account.
    if (!submitButton->interactable() || loadingIcon->isActive())
        return;
    mainLobby->click();
    loadingIcon->setActive(true);
    submitButton->setInteractable(false);

    const std::string name = withoutInvisibles(username->text());
    const Callback onResponse = handler(&ChangeUsernamePanel::onUsernameSubmittedResponse);
    // Without a token there is no account yet. Both requests share the success handler and differ
    // in the failure one.
    if (dataStore().authToken.empty())
        mainLobby->serverComm->createAccount(name, onResponse, handler(&ChangeUsernamePanel::onCreateAccount400));
    else
        mainLobby->serverComm->changeUsername(name, onResponse, handler(&ChangeUsernamePanel::onChangeUsername400));
}

void ChangeUsernamePanel::onUsernameSubmittedResponse(const std::string& response) {
    const auto reply = readReply<ChangeUsernameResponse>(response);
    // After a refusal the button stays off until the text changes, since the same name was just
    // turned down.
    if (!reply.succeeded())
        return showError(reply.errorMessage);
    // The server's form of the name, kept for the welcome button to pass on.
    acceptedName = reply.username;
    loadingIcon->setActive(false);
    popup->setActive(false);
    successPopupMessage->setText("Welcome To The Game " + acceptedName + "!");
    successPopup->setActive(true);
}

void ChangeUsernamePanel::onCreateAccount400() {
    showError("Hmm... The request to create your account failed :(");
    // The request failed rather than the name, so the same text may be sent again.
    submitButton->setInteractable(true);
}

void ChangeUsernamePanel::onChangeUsername400() {
    showError("Hmm... The request to change your username failed :(");
    submitButton->setInteractable(true);
}

void ChangeUsernamePanel::onUsernameWootButton() {
    mainLobby->click();
    mainLobby->updatedUsername(acceptedName);
}

void ChangeUsernamePanel::showError(const std::string& message) {
    loadingIcon->setActive(false);
    errorPopupMessage->setText(message);
    // Otherwise the routine of an earlier message would go on and hide this one too soon.
    errorRoutine.stop();
    // Counts letters, not UTF-8 bytes. The 51 letters of the create-account failure are over 30,
    // so it stays for 8 seconds.
    const bool isShort = decodeUtf8(message).size() <= LONGEST_SHORT_ERROR;
    errorRoutine =
        start(showBriefly(errorMessageContainer, FADE_SECONDS, isShort ? SHORT_ERROR_SECONDS : LONG_ERROR_SECONDS));
}

} // namespace qorva
