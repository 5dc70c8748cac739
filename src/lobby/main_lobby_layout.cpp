#include "core/load_screen.h"
#include "lobby/home_screen.h"
#include "lobby/main_lobby.h"
#include "lobby/player_bar/currency_animator.h"
#include "lobby/player_bar/user_info.h"

namespace qorva {

MainLobby& MainLobby::build(Scene& scene) {
    auto& lobby = scene.controllers.addChild("MainLobby").add<MainLobby>();
    lobby.audioManager = &scene.services.addChild("AudioManager").add<AudioManager>(lobbySounds());
    lobby.serverComm = &scene.services.addChild("ServerComm").add<ServerComm>();

    Widget& canvas = scene.canvas;
    const auto layer = [&](const char* name) { return &canvas.addWidget(name, Place::fill()); };
    const HomeScreen home = HomeScreen::build(canvas);
    lobby.homeScreen = home.root;
    lobby.leftSideButtons = home.leftSideButtons;
    lobby.layers.screens = layer("Screens");
    lobby.dimmedBg = &kit::dimmer(canvas, "DimmedBg");
    lobby.dimmedBg->setActive(false);
    Widget& bar = *layer("TopBar");
    lobby.layers.overlays = layer("Overlays");
    lobby.userInfo = &UserInfo::build(bar, *layer("LevelUpScreenContainer"), lobby);
    lobby.layers.tutorial = layer("Tutorial");
    lobby.currencyAnimator = &CurrencyAnimator::build(*layer("FlyingCoins"), *lobby.userInfo);
    lobby.lobbyLoadScreen = &LoadScreen::build<LobbyLoadScreen>(canvas, "Cover");
    lobby.lobbyLoadScreen->onDoneFading = lobby.handler(&MainLobby::onLobbyLoadScreenDoneFading);
    lobby.loadingIcon = &kit::spinner(canvas, "LobbySpinner");
    lobby.loadingIcon->setActive(false);
    lobby.serverComm->modalMessage = lobby.modalMessage = &ModalMessage::build(canvas);

    lobby.buildCollectionScreens(scene, home);
    lobby.buildScreens();
    lobby.bindButtons(home);
    return lobby;
}

void MainLobby::buildScreens() {}

void MainLobby::bindButtons(const HomeScreen& home) {
    home.arcade->onClick = handler(&MainLobby::onArcadeButtonPressed);
    home.playground->onClick = handler(&MainLobby::onPlaygroundButtonPressed);
    userInfo->goldenTicketsButton().onClick = handler(&MainLobby::onClickGoldenTickets);
}

} // namespace qorva
