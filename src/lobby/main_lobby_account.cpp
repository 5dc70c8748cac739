/*
 * Loads the player's account from the server into the shared DataManager, copies it from there
 * onto the lobby's widgets and decides what the player meets first. A good reply passes through
 * storeAccount and showAccount, then leads to the username panel, the tutorial tournament, a
 * prompt or simply the lobby. The store has to be filled before anything is shown, because
 * showAccount and promptPlayer read the account from it. The tutorial path chains two more
 * requests, details and then join, and their failures meet in failTutorial.
 */
#include "core/load_screen.h"
#include "core/records/wire.h"
#include "core/scenes.h"
#include "engine/engine.h"
#include "lobby/daily_rewards/daily_rewards_button.h"
#include "lobby/inbox/inbox_button.h"
#include "lobby/main_lobby.h"
#include "lobby/player_bar/user_info.h"
#include "lobby/settings/change_username_panel.h"

namespace qorva {
namespace {

void storeAccount(const UserData& user) {
    DataManager& data = dataStore();
    // The arcade counts these up later, so the bar starts without them.
    const Prizes& heldBack = data.unclaimedPrizes;
    data.userId = user.userId;
    data.username = user.username;
    data.level = user.level - heldBack.levelsGained;
    data.rating = user.rating;
    data.exp = user.exp - heldBack.exp;
    // Both the prize itself and its level-up share come off. With 500 gold on the server, a gold
    // prize of 40 and 10 more from a level-up, 450 is stored.
    data.gold = user.gold - (heldBack.gold + heldBack.levelUpGold);
    data.gems = user.gems - (heldBack.gems + heldBack.levelUpGems);
    data.goldenTickets = user.goldenTickets - heldBack.goldenTickets;
    data.numMessages = user.numMessages;
    // Forms a pair with the device time on the next line, both taken at the same moment. If the
    // server's time does not parse, the device's stands in and the two clocks count as equal.
    data.startingServerTime = parseWireTime(user.startingServerTime).value_or(deviceTime());
    data.startingSystemTime = deviceTime();
    data.gameUpgrades = user.gameUpgrades;
    data.tutorialStatus = user.tutorialStatus;
    // A date that does not parse becomes the latest possible one, so the check in promptPlayer
    // does not find a review due.
    data.askForReviewAt = parseWireTime(user.askForReviewAt).value_or(DateTime::max());
    data.reviewStatus = user.reviewStatus;
    data.claimedReward = user.claimedReward;
    data.arcadeDifficulty = preferences().getInt("ArcadeDifficulty", 0);
}

} // namespace

// Shows the new name at once, then fetches the whole account again. The busy state raised here is
// left for the reply's handlers to lower.
void MainLobby::updatedUsername(const std::string& username) {
    userInfo->setUsername(username);
    dataStore().username = username;
    changeUsernamePanel->setActive(false);
    showBusy(true);
    getUserDetails();
}

void MainLobby::getUserDetails() {
    serverComm->getUserDetails(handler(&MainLobby::onPlayerDetailsReceived),
                               handler(&MainLobby::onPlayerDetailsReceived400));
}

void MainLobby::onPlayerDetailsReceived(const std::string& response) {
    const auto reply = readReply<UserDataRequest>(response);
    if (!reply.succeeded())
        return onPlayerDetailsReceived400();
    storeAccount(reply.userData);
    showAccount();

    const DataManager& data = dataStore();
    // A player without a name is asked for one first; updatedUsername then fetches the account
    // again and comes back through here, so the tutorial gets its turn. A tournament with an id of
    // 0 or less counts as none.
    if (data.username.empty()) {
        changeUsernamePanel->show();
    } else if (!data.tournamentData || data.tournamentData->id <= 0) {
        // Returns before revealLobby, so the lobby is not uncovered on the way into the tutorial
        // battle.
        if (shouldShowStep(TutorialStep::MAIN_TUTORIAL))
            return joinTutorialTournament();
        promptPlayer();
    }
    revealLobby();
}

void MainLobby::onPlayerDetailsReceived400() {
    showBusy(false);
    modalMessage->show("Oh No :(", "Unable to get player details", "Retry", RESTART_GAME);
}

void MainLobby::showAccount() {
    const DataManager& data = dataStore();
    inboxButton->refreshCount(false);
    userInfo->setUsername(data.username);
    userInfo->setLevelExp(data.level, data.exp);
    // Here and below, false replaces the total instead of adding to it, and true skips the sound
    // the setter would play.
    userInfo->setGold(data.gold, false, true);
    userInfo->setGems(data.gems, false, true);
    userInfo->setGoldenTickets(data.goldenTickets, false, true);
    dailyRewardsButton->refresh();
}

void MainLobby::promptPlayer() const {
    const DataManager& data = dataStore();
    // One prompt at most, and the profile hint wins: a level 2 player with no upgrades gets it
    // even when a review is due.
    if (data.level > 1 && data.gameUpgrades.empty())
        showTutorialStep(TutorialStep::PROFILE_EXPLAIN_1);
    else if (shouldShowStep(TutorialStep::LEAVE_REVIEW) && data.askForReviewAt <= data.serverTime())
        showTutorialStep(TutorialStep::LEAVE_REVIEW_1);
}

void MainLobby::revealLobby() {
    showBusy(false);
    if (lobbyLoadScreen->isActive())
        lobbyLoadScreen->fadeOutToLobbyScreen(false);
}

void MainLobby::joinTutorialTournament() {
    showBusy(true);
    serverComm->getTournamentLobbyDetails(TUTORIAL_TOURNAMENT_ID, handler(&MainLobby::onTutorialDetailsLoaded),
                                          handler(&MainLobby::onTutorialFailedToLoad));
}

void MainLobby::onTutorialDetailsLoaded(const std::string& results) {
    const auto reply = readReply<TournDetails>(results);
    if (!reply.succeeded())
        return failTutorial("Tutorial failed 1");
    // Goes into the store before the join is requested, so the details are there when the join's
    // reply starts the battle.
    dataStore().tournamentData = reply.tournDetails;
    serverComm->joinTournament(TUTORIAL_TOURNAMENT_ID, handler(&MainLobby::onJoinTutorialTournament),
                               handler(&MainLobby::onTutorialFailedToLoad));
}

void MainLobby::onJoinTutorialTournament(const std::string& response) {
    const auto reply = readReply<JoinTournamentResponse>(response);
    if (!reply.succeeded())
        return failTutorial("Tutorial failed 3");
    startTournamentBattle(reply);
}

void MainLobby::onTutorialFailedToLoad() { failTutorial("Tutorial failed 2"); }

// The player gets the same message each time; only the logged line tells the step: 1 for a bad
// details reply, 2 for either request failing, 3 for a bad join reply.
void MainLobby::failTutorial(const char* line) {
    showBusy(false);
    logLine(line);
    modalMessage->show("Oh No :(", UNABLE_TO_CONNECT, "Retry", RESTART_GAME);
}

} // namespace qorva
