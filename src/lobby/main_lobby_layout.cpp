/*
 * Assembles the lobby: its services, the layers of its canvas, the screens in them and the actions
 * of its buttons. The order in build matters twice over. Layers added later lie over earlier ones,
 * and each stage uses pointers set by the stages before it: screens go into the layers, badges
 * need the server component, and button handlers need the screens and the player bar. HomeScreen
 * is only a bundle of references passed along; the lobby itself keeps just its root and the left
 * side buttons.
 */
#include "core/load_screen.h"
#include "lobby/daily_rewards/daily_rewards.h"
#include "lobby/daily_rewards/daily_rewards_button.h"
#include "lobby/enemies/enemies_menu.h"
#include "lobby/home_screen.h"
#include "lobby/inbox/inbox.h"
#include "lobby/inbox/inbox_button.h"
#include "lobby/leaderboard/leaderboard.h"
#include "lobby/main_lobby.h"
#include "lobby/page.h"
#include "lobby/player_bar/currency_animator.h"
#include "lobby/player_bar/user_info.h"
#include "lobby/profile/profile.h"
#include "lobby/relics/relics.h"
#include "lobby/settings/change_username_panel.h"
#include "lobby/settings/contact_us.h"
#include "lobby/settings/patch_notes.h"
#include "lobby/settings/settings.h"
#include "lobby/shop/shop.h"
#include "lobby/tournaments/tournament_details.h"
#include "lobby/tournaments/tournament_lobby.h"
#include "lobby/towers/towers_menu.h"

namespace qorva {

MainLobby& MainLobby::build(Scene& scene) {
    // Created before everything else, because the player bar and the screens take a reference to
    // the lobby while they are built.
    auto& lobby = scene.controllers.addChild("MainLobby").add<MainLobby>();
    lobby.audioManager = &scene.services.addChild("AudioManager").add<AudioManager>(lobbySounds());
    lobby.serverComm = &scene.services.addChild("ServerComm").add<ServerComm>();

    Widget& canvas = scene.canvas;
    const auto layer = [&](const char* name) { return &canvas.addWidget(name, Place::fill()); };
    const HomeScreen home = HomeScreen::build(canvas);
    lobby.homeScreen = home.root;
    lobby.leftSideButtons = home.leftSideButtons;
    // Added before the top bar, so an open page fills the screen yet leaves the player bar visible
    // over it.
    lobby.layers.screens = layer("Screens");
    Widget& bar = *layer("TopBar");
    // Whatever opens over a page dims the whole page, its player bar included.
    lobby.dimmedBg = &kit::dimmer(canvas, "DimmedBg");
    lobby.dimmedBg->setActive(false);
    // Follows the dimmer, so popups stay bright while the page and bar behind them darken.
    lobby.layers.overlays = layer("Overlays");
    // The container is created as an argument of this call, which places level-up popups over the
    // overlays but under the tutorial.
    lobby.userInfo = &UserInfo::build(bar, *layer("LevelUpScreenContainer"), lobby);
    lobby.layers.tutorial = layer("Tutorial");
    // Needs the finished player bar, since the pieces fly to its icons and credit its counters.
    lobby.currencyAnimator = &CurrencyAnimator::build(*layer("FlyingCoins"), *lobby.userInfo);
    lobby.lobbyLoadScreen = &LoadScreen::build<LobbyLoadScreen>(canvas, "Cover");
    lobby.lobbyLoadScreen->onDoneFading = lobby.handler(&MainLobby::onLobbyLoadScreenDoneFading);
    lobby.loadingIcon = &kit::blockingSpinner(canvas, "LobbyBusy");
    // The message box comes last so that it shows over the cover and the spinner: when the account
    // fails to load, the cover has not been faded out yet. The server component shares the same
    // box.
    lobby.serverComm->modalMessage = lobby.modalMessage = &ModalMessage::build(canvas);

    lobby.buildScreens(scene);
    lobby.buildBadges(home);
    lobby.bindButtons(home);
    return lobby;
}

// The layer passed to each builder decides how the screen stacks: pages go under the player bar
// and the dimmer, popups over both.
void MainLobby::buildScreens(Scene& scene) {
    shop = &Shop::build(*layers.screens, *this);
    relics = &Relics::build(*layers.screens, *this);
    towersMenu = &TowersMenu::build(*layers.screens, *this);
    enemiesMenu = &EnemiesMenu::build(*layers.screens, scene.services.addChild("Backstage"), *this);
    tournamentLobby = &TournamentLobby::build(*layers.screens, *this);
    tournamentDetails = &TournamentDetails::build(*layers.screens, *this);
    leaderboard = &Leaderboard::build(*layers.screens, *this);
    profile = &Profile::build(*layers.screens, *this);

    dailyRewards = &DailyRewards::build(*layers.overlays, *this);
    inbox = &Inbox::build(*layers.overlays, *this);
    settings = &Settings::build(*layers.overlays, *this);
    contactUsScreen = &buildContactUsScreen(*layers.overlays, *this);
    patchNotes = &PatchNotes::build(*layers.overlays, *this);
    changeUsernamePanel = &ChangeUsernamePanel::build(*layers.overlays, *this);
}

void MainLobby::buildBadges(const HomeScreen& home) {
    Widget& mail = home.inbox->widget();
    // The server component must exist by now, as the button takes a reference to it.
    inboxButton = &mail.add<InboxButton>(*serverComm, buildCornerBadge(mail, "NumMessagesContainer"));

    Text& mark = buildCornerBadge(home.dailyRewards->widget(), "NotificationSymbol");
    mark.setText("!");
    dailyRewardsButton = &home.dailyRewards->object().add<DailyRewardsButton>(*mark.widget().parentWidget());
}

// Comes after the screens are built, because the handlers dereference them without a check.
// Lambdas are used where the handler needs an argument.
void MainLobby::bindButtons(const HomeScreen& home) {
    home.shop->onClick = [this] { onShopButtonPressed(""); };
    home.relics->onClick = handler(&MainLobby::onRelicsButtonPressed);
    home.towers->onClick = handler(&MainLobby::onTowersMenuButtonPressed);
    home.enemies->onClick = handler(&MainLobby::onEnemiesMenuButtonPressed);
    home.dailyRewards->onClick = handler(&MainLobby::onDailyRewardsButtonPressed);
    home.inbox->onClick = [this] { onInboxButtonPressed(false); };
    home.tournaments->onClick = handler(&MainLobby::onTournamentButtonPressed);
    home.leaderboard->onClick = handler(&MainLobby::onLeaderboardButtonPressed);
    home.settings->onClick = handler(&MainLobby::onSettingsButtonPressed);
    home.patchNotes->onClick = handler(&MainLobby::onPatchNotesButtonPressed);
    home.contactUs->onClick = handler(&MainLobby::onShowContactUs);
    home.arcade->onClick = handler(&MainLobby::onArcadeButtonPressed);
    home.playground->onClick = handler(&MainLobby::onPlaygroundButtonPressed);
    // The user id is read when the button is pressed. At binding time the account has not arrived
    // from the server, so a copy taken here would be out of date.
    userInfo->profileButton().onClick = [this] { onViewProfile(dataStore().userId, CameFrom::Lobby); };
    userInfo->goldButton().onClick = handler(&MainLobby::onClickGold);
    userInfo->gemsButton().onClick = handler(&MainLobby::onClickGems);
    userInfo->goldenTicketsButton().onClick = handler(&MainLobby::onClickGoldenTickets);
}

} // namespace qorva
