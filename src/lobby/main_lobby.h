#pragma once

#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/modal_message.h"
#include "core/records/tables.h"
#include "core/server_comm.h"
#include "engine/scene/scene.h"
#include "lobby/came_from.h"
#include "lobby/plug_ins.h"

namespace qorva {

class ChangeUsernamePanel;
class CurrencyAnimator;
class DailyRewards;
class DailyRewardsButton;
class EnemiesMenu;
class Inbox;
class InboxButton;
class Leaderboard;
class LobbyLoadScreen;
class PatchNotes;
class Profile;
class Relics;
class Settings;
class Shop;
class TournamentDetails;
class TournamentLobby;
class TowersMenu;
class UserInfo;
struct HomeScreen;

/// Runs the lobby scene: loads the account, switches between the screens and starts every battle. The screens reach
/// the scene's services through it.
class MainLobby : public Component {
public:
    /// Where the scene's panels go, from back to front. The home screen lies behind them all, the player bar over
    /// the screens, and the flying coins, the cover and the dialog in front.
    struct Layers {
        /// Full-screen pages; see `Page`.
        Widget* screens = nullptr;
        /// Panels that open over the dimmed backdrop.
        Widget* overlays = nullptr;
        Widget* tutorial = nullptr;
    };

    static MainLobby& build(Scene& scene);

    Layers layers;

    AudioManager* audioManager = nullptr;
    ServerComm* serverComm = nullptr;
    ModalMessage* modalMessage = nullptr;
    UserInfo* userInfo = nullptr;
    CurrencyAnimator* currencyAnimator = nullptr;

    TournamentLobby* tournamentLobby = nullptr;
    TournamentDetails* tournamentDetails = nullptr;
    Leaderboard* leaderboard = nullptr;
    InboxButton* inboxButton = nullptr;
    Shop* shop = nullptr;
    Relics* relics = nullptr;
    TowersMenu* towersMenu = nullptr;
    EnemiesMenu* enemiesMenu = nullptr;
    DailyRewards* dailyRewards = nullptr;
    DailyRewardsButton* dailyRewardsButton = nullptr;

    /// Plugged in from outside, hidden, before the scene's first frame; each may stay null.
    ArcadeScreen* arcade = nullptr;
    PlayerMapScreen* playground = nullptr;
    LobbyGuide* lobbyTutorial = nullptr;

    /// The sound of every button.
    void click() const { audioManager->Play(LobbyAudio::BUTTON_PRESS); }
    /// A dialog whose one button closes it.
    void showNotice(const std::string& title, const std::string& message, const std::string& button = "Ok");
    /// "Oh No :(", with an "Ok" that hides the dialog and then calls `leave`, unless `screen` was left meanwhile.
    void showFailure(const Component& screen, const std::string& message, std::function<void()> leave);
    void closeModal();
    /// A spinner that blocks the whole lobby, for a request that the player must not walk away from.
    void showBusy(bool busy) const { loadingIcon->setActive(busy); }

    /// Shows a page in front of all others, in place of the home screen; `closePage` brings the home screen back.
    void openPage(const Component& page);
    void closePage(const Component& page);
    /// Dims what lies behind an overlay, the player bar with the page, and lets the bar take no touches.
    void showBackdrop(bool shown);
    /// The player bar and the currencies.
    void showUserInfo();
    void hideUserInfo();

    /// Without a tutorial plugged in, nothing is left to be done and no step shows.
    bool shouldShowStep(int position) const;
    void showTutorialStep(int step) const;

    /// Reopens the screen that a battle was started from.
    void checkForRedirect();
    /// Whether the loading cover is still up, as it is until the account has arrived.
    bool isCovered() const;
    /// Loads the battle that the data store describes.
    void onJoinTournament();
    /// Starts the battle of a tournament that has just been joined.
    void startTournamentBattle(const JoinTournamentResponse& joined);
    /// Loads the account anew, now that it has a name.
    void updatedUsername(const std::string& username);
    void exitGame();

    void onTournamentButtonPressed();
    void onTournamentBackButtonPressed();
    /// Opens a tournament's page without the list.
    void viewTournament(int tournId, CameFrom cameFrom);
    void onInboxButtonPressed(bool skipLoadingNewMail);
    void onInboxCloseButtonPressed();
    void onLeaderboardButtonPressed();
    void onLeaderboardCloseButtonPressed();
    void onViewProfile(int userId, CameFrom cameFrom);
    void returnToProfile();
    void onProfileCloseButtonPressed();
    void onSettingsButtonPressed();
    void onCloseSettingsMenu();
    void onShowContactUs();
    void onCloseContactUs();
    void onPatchNotesButtonPressed();
    void onPatchNotesCloseButtonPressed();
    void onArcadeButtonPressed();
    void onPlaygroundButtonPressed();
    void onPlaygroundCloseButtonPressed();
    void onClickGold() { onShopButtonPressed("gold"); }
    void onClickGems() { onShopButtonPressed("gems"); }
    void onClickGoldenTickets();

    /// A page that is busy ignores its close button.
    void onShopButtonPressed(const std::string& jumpTo);
    void onShopCloseButtonPressed();
    void onRelicsButtonPressed();
    void onRelicsCloseButtonPressed();
    void onTowersMenuButtonPressed();
    void onTowersMenuCloseButtonPressed();
    void onEnemiesMenuButtonPressed();
    void onEnemiesMenuCloseButtonPressed();
    void onDailyRewardsButtonPressed();
    void onDailyRewardsCloseButtonPressed();

private:
    void buildScreens(Scene& scene);
    void buildBadges(const HomeScreen& home);
    void bindButtons(const HomeScreen& home);

    /// Shows or hides a panel that takes the place of the player bar.
    void switchMenu(Object& menu, bool open);

    void onCreate() override;
    void onStart() override;
    void onFocus(bool focused) override;

    void getUserDetails();
    void onPlayerDetailsReceived(const std::string& response);
    void onPlayerDetailsReceived400();
    void showAccount();
    void promptPlayer() const;
    void revealLobby();
    void onLobbyLoadScreenDoneFading();

    void joinTutorialTournament();
    void onTutorialDetailsLoaded(const std::string& results);
    void onJoinTutorialTournament(const std::string& response);
    void onTutorialFailedToLoad();
    void failTutorial(const char* line);

    LobbyLoadScreen* lobbyLoadScreen = nullptr;
    Widget* homeScreen = nullptr;
    Widget* leftSideButtons = nullptr;
    Widget* dimmedBg = nullptr;
    Widget* loadingIcon = nullptr;
    ChangeUsernamePanel* changeUsernamePanel = nullptr;
    Inbox* inbox = nullptr;
    Profile* profile = nullptr;
    Settings* settings = nullptr;
    PatchNotes* patchNotes = nullptr;
    Widget* contactUsScreen = nullptr;
};

} // namespace qorva
