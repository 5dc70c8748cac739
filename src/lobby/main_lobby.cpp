/*
 * Starts the lobby scene and moves between its screens. onStart() sets the sound, reopens the
 * screen a battle came from, and then either asks for a username or loads the account. Pages take
 * turns with the home screen through openPage() and closePage(), battles load under the cover
 * through onJoinTournament(), and messages share one dialog. The arcade, playground and tutorial
 * are optional, hence the null checks.
 */
#include "lobby/main_lobby.h"

#include "core/load_screen.h"
#include "core/scenes.h"
#include "engine/engine.h"
#include "lobby/player_bar/user_info.h"
#include "lobby/settings/change_username_panel.h"
#include "lobby/settings/settings.h"
#include "lobby/tournaments/tournament_details.h"

namespace qorva {
namespace {

constexpr std::chrono::seconds LONGEST_ABSENCE{1800};
constexpr float DEFAULT_VOLUME = 0.75f;

} // namespace

// Moves the buttons in by the safe area's left inset: an inset of 44 adds 44 to x. A second run
// would shift them again.
void MainLobby::onCreate() { leftSideButtons->position.x += screen().safeArea.min.x; }

void MainLobby::onStart() {
    settings->initSoundEffectVolume(preferences().getFloat(SOUND_EFFECT_VOLUME, DEFAULT_VOLUME));
    settings->initMusicVolume(preferences().getFloat(MUSIC_VOLUME, DEFAULT_VOLUME));
    audioManager->Play(LobbyAudio::BG_MUSIC);
    lobbyLoadScreen->waitForLobbyToLoad();
    checkForRedirect();
    if (dataStore().authToken.empty()) {
        lobbyLoadScreen->fadeOutToLobbyScreen(true);
        changeUsernamePanel->show();
    } else {
        getUserDetails();
    }
}

// Measured from the moment focus was lost: a glance at another window after a long game is no absence.
void MainLobby::onFocus(bool focused) {
    // Without a recorded time nothing happens. The limit itself still passes: 1800 seconds stay,
    // 1801 restart.
    const std::optional<DateTime>& lost = dataStore().focusLostTime;
    if (focused && lost && deviceTime() - *lost > LONGEST_ABSENCE)
        restartGame();
}

void MainLobby::checkForRedirect() {
    const DataManager& data = dataStore();
    // The first match wins, and a mode whose screen is not plugged in falls through to the next.
    // Zone 2 with stage 0 is no arcade return.
    if (data.isPlaygroundMode && playground) {
        openPage(*playground);
        playground->show();
    } else if (data.arcadeZoneNumber > 0 && data.arcadeStageNumber > 0 && arcade) {
        openPage(*arcade);
        arcade->jumpToStageAfterStageAttempt();
    } else if (data.tournamentData && data.tournamentData->id > 0) {
        viewTournament(data.tournamentData->id, CameFrom::Lobby);
    }
}

bool MainLobby::isCovered() const { return lobbyLoadScreen->isActive(); }

void MainLobby::startTournamentBattle(const JoinTournamentResponse& joined) {
    showBusy(false);
    // The data store is filled before the load, which takes the battle from it. Clearing the goals
    // keeps an earlier battle's from carrying over.
    DataManager& data = dataStore();
    data.scoreId = joined.scoreId;
    data.starGoals.clear();
    data.setBattleBonuses(joined.gameUpgrades, joined.relicUpgrades);
    onJoinTournament();
}

void MainLobby::onJoinTournament() {
    if (lobbyTutorial)
        lobbyTutorial->reset();
    homeScreen->setActive(false);
    tournamentDetails->setActive(false);
    lobbyLoadScreen->setActive(true);
    if (playground)
        playground->setActive(false);
    lobbyLoadScreen->loadGame();
}

void MainLobby::onLobbyLoadScreenDoneFading() { lobbyLoadScreen->setActive(false); }

void MainLobby::exitGame() {
    click();
    engine().quit();
}

void MainLobby::showNotice(const std::string& title, const std::string& message, const std::string& button) {
    modalMessage->show(title, message, button, handler(&MainLobby::closeModal));
}

void MainLobby::showFailure(const Component& screen, const std::string& message, std::function<void()> leave) {
    // `screen` is held by reference and must outlive the dialog. The dialog is hidden before
    // `leave` runs, so one that `leave` opens is not hidden with it.
    modalMessage->show("Oh No :(", message, "Ok", [this, &screen, leave = std::move(leave)](const std::string&) {
        modalMessage->hide();
        if (screen.isActive())
            leave();
    });
}

void MainLobby::closeModal() {
    click();
    modalMessage->hide();
}

// Hides the home screen but no other open page; the new one just comes in front.
void MainLobby::openPage(const Component& page) {
    homeScreen->setActive(false);
    page.object().bringToFront();
    page.setActive(true);
}

void MainLobby::closePage(const Component& page) {
    page.setActive(false);
    homeScreen->setActive(true);
}

void MainLobby::showBackdrop(bool shown) {
    dimmedBg->setActive(shown);
    userInfo->widget().takesTouches = !shown;
}

void MainLobby::showUserInfo() { userInfo->setShown(true); }

void MainLobby::hideUserInfo() { userInfo->setShown(false); }

bool MainLobby::shouldShowStep(int position) const { return lobbyTutorial && lobbyTutorial->shouldShowStep(position); }

void MainLobby::showTutorialStep(int step) const {
    if (lobbyTutorial)
        lobbyTutorial->showStep(step);
}

} // namespace qorva
