/*
 * Declares the panel that asks for a name, with its entry popup, its welcome popup and the
 * handlers that switch between them.
 */
#pragma once

#include "art/kit.h"

namespace qorva {

class MainLobby;

/// Asks for a name, and with it creates the account or names one that has none.
class ChangeUsernamePanel : public Component {
public:
    static ChangeUsernamePanel& build(Widget& parent, MainLobby& lobby);

    void show();

private:
    void buildEntry();
    void buildWelcome();

    void onUsernameChanged();
    void onUsernameSubmitted();
    void onUsernameSubmittedResponse(const std::string& response);
    void onCreateAccount400();
    void onChangeUsername400();
    void onUsernameWootButton();
    void showError(const std::string& message);

    // Set by build(), and used without a null test by the handlers.
    MainLobby* mainLobby = nullptr;
    Widget* popup = nullptr;
    TextInput* username = nullptr;
    Button* submitButton = nullptr;
    Widget* loadingIcon = nullptr;
    Widget* errorMessageContainer = nullptr;
    Text* errorPopupMessage = nullptr;
    Widget* successPopup = nullptr;
    Text* successPopupMessage = nullptr;

    // The running fade of the error card, kept so that a newer error can stop it.
    RoutineHandle errorRoutine;
    std::string acceptedName;
};

} // namespace qorva
