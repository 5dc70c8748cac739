/*
 * Starts the game through a chain of callbacks: a saved notice if there is one, then the version
 * request, then the login request, then the lobby scene. Each step is started by the outcome of
 * the one before it, and a refused or failed reply ends in a dialog instead of the next step.
 */
#include "core/splash_screen.h"

#include "core/data_manager.h"
#include "core/game_settings.h"
#include "core/modal_message.h"
#include "core/scenes.h"
#include "core/server_comm.h"
#include "engine/engine.h"

namespace qorva {

void SplashScreen::onCreate() { gameVersion->setText("v" + applicationVersion()); }

void SplashScreen::onStart() {
    // The exchange empties the stored notice as it reads it, so a later start of this scene does
    // not show it again.
    if (std::string notice = std::exchange(gameSettings().savedGameNotice, {}); !notice.empty())
        modalMessage->show("Oh No :(", notice, "Ok", handler(&SplashScreen::checkVersion));
    else
        checkVersion();
}

void SplashScreen::checkVersion() {
    serverComm->getVersions(handler(&SplashScreen::onGetVersions), handler(&SplashScreen::onGetVersions400));
}

void SplashScreen::onGetVersions(const std::string& body) {
    const auto versionData = readReply<VersionData>(body);
    if (!versionData.succeeded()) {
        showRefusal(versionData.errorMessage);
    } else if (versionData.requiredUpgrade) {
        modalMessage->show("Update is available!", versionData.errorMessage, "Update",
                           handler(&SplashScreen::redirectToAppStoreForUpdate));
    } else {
        // Stored before the login is sent, so the versions are in place by the time its reply
        // loads the lobby.
        dataStore().versions = versionData.versions;
        serverComm->login(handler(&SplashScreen::loadLobby), handler(&SplashScreen::onLogin400));
    }
}

void SplashScreen::loadLobby(const std::string& body) {
    const auto loginData = readReply<LoginData>(body);
    if (loginData.succeeded())
        cover->loadScene(LOBBY_SCENE);
    else
        showRefusal(loginData.errorMessage);
}

void SplashScreen::showRefusal(const std::string& message) {
    modalMessage->show("Oh No :(", message, "Restart", RESTART_GAME);
}

void SplashScreen::onGetVersions400() { modalMessage->show("Oh No :(", UNABLE_TO_CONNECT, "Retry", RESTART_GAME); }

void SplashScreen::onLogin400() { onGetVersions400(); }

void SplashScreen::redirectToAppStoreForUpdate() {
    openStorePage();
    engine().quit();
}

} // namespace qorva
