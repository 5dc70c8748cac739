/*
 * Opens and closes the lobby's pages and popups, keeping the backdrop and the player bar in step
 * with them. Pages go through openPage and closePage, while the inbox and daily rewards are set
 * over a backdrop by hand. Settings and the contact screen use switchMenu, which hides the player
 * bar as well. The profile is a page that also hides the bar and remembers where it was opened
 * from, so that closing it leads back there. Whatever an opener hides or raises, its closer has to
 * restore.
 */
#include "lobby/daily_rewards/daily_rewards.h"
#include "lobby/enemies/enemies_menu.h"
#include "lobby/inbox/inbox.h"
#include "lobby/inbox/inbox_button.h"
#include "lobby/leaderboard/leaderboard.h"
#include "lobby/main_lobby.h"
#include "lobby/profile/profile.h"
#include "lobby/relics/relics.h"
#include "lobby/settings/patch_notes.h"
#include "lobby/settings/settings.h"
#include "lobby/shop/shop.h"
#include "lobby/tournaments/tournament_details.h"
#include "lobby/tournaments/tournament_lobby.h"
#include "lobby/towers/towers_menu.h"

namespace qorva {

void MainLobby::onTournamentButtonPressed() {
    click();
    openPage(*tournamentLobby);
    tournamentLobby->show();
}

void MainLobby::onTournamentBackButtonPressed() {
    click();
    closePage(*tournamentLobby);
    inboxButton->refreshCount(false);
}

void MainLobby::viewTournament(int tournId, CameFrom cameFrom) {
    // From anywhere but the lobby, the stored tournament is replaced by one that carries only the
    // id, so details of an earlier tournament do not linger. From the lobby the stored one is
    // kept.
    if (cameFrom != CameFrom::Lobby)
        dataStore().tournamentData = Tournament{.id = tournId};
    // This bypasses onProfileCloseButtonPressed, so the player bar that returnToProfile hid has to
    // be brought back here.
    profile->setActive(false);
    showUserInfo();
    tournamentLobby->cameFrom = cameFrom;
    tournamentLobby->viewTournamentDetails(tournId, true);
}

void MainLobby::onInboxButtonPressed(bool skipLoadingNewMail) {
    click();
    showBackdrop(true);
    inbox->show(skipLoadingNewMail);
    inbox->setActive(true);
}

void MainLobby::onInboxCloseButtonPressed() {
    click();
    showBackdrop(false);
    inbox->setActive(false);
}

void MainLobby::onLeaderboardButtonPressed() {
    click();
    openPage(*leaderboard);
    leaderboard->show();
}

void MainLobby::onLeaderboardCloseButtonPressed() {
    click();
    closePage(*leaderboard);
}

// The page is opened first and filled afterwards. The origin is passed along because the close
// handler picks the next page by profile->cameFrom.
void MainLobby::onViewProfile(int userId, CameFrom cameFrom) {
    click();
    returnToProfile();
    profile->initProfileData(userId, cameFrom);
    profile->show(0);
}

// Only reopens the page, without a click or a reload, so the profile keeps the player it was last
// given.
void MainLobby::returnToProfile() {
    hideUserInfo();
    openPage(*profile);
}

void MainLobby::onProfileCloseButtonPressed() {
    click();
    // Runs while the profile is still the open page.
    profile->beforeCloseCleanup();
    showUserInfo();
    closePage(*profile);
    towersMenu->refreshBonusStats();
    // Reads the origin and resets it to Lobby in one go, so it serves for one return only. A
    // profile opened from the global leaderboard closes back onto it; the leaderboard is reopened
    // without its show(), so it is not asked to start over.
    const CameFrom origin = std::exchange(profile->cameFrom, CameFrom::Lobby);
    if (origin == CameFrom::TournDetails)
        openPage(*tournamentDetails);
    else if (origin == CameFrom::GlobalLeaderboard)
        openPage(*leaderboard);
}

// Handles both directions in one place, so closing undoes just what opening did. It takes a bare
// Object because the contact screen is kept as one, while settings passes the object of its
// component.
void MainLobby::switchMenu(Object& menu, bool open) {
    click();
    if (open)
        hideUserInfo();
    else
        showUserInfo();
    showBackdrop(open);
    menu.setActive(open);
}

void MainLobby::onSettingsButtonPressed() { switchMenu(settings->object(), true); }

void MainLobby::onCloseSettingsMenu() { switchMenu(settings->object(), false); }

void MainLobby::onShowContactUs() { switchMenu(*contactUsScreen, true); }

void MainLobby::onCloseContactUs() { switchMenu(*contactUsScreen, false); }

void MainLobby::onPatchNotesButtonPressed() {
    click();
    patchNotes->show();
}

void MainLobby::onPatchNotesCloseButtonPressed() {
    click();
    patchNotes->close();
}

void MainLobby::onArcadeButtonPressed() {
    click();
    // The pointer may be null; the press then clicks and opens nothing.
    if (!arcade)
        return;
    openPage(*arcade);
    arcade->show();
}

void MainLobby::onPlaygroundButtonPressed() {
    click();
    if (!playground)
        return;
    openPage(*playground);
    playground->show();
}

void MainLobby::onPlaygroundCloseButtonPressed() {
    click();
    closePage(*playground);
}

void MainLobby::onShopButtonPressed(const std::string& jumpTo) {
    click();
    openPage(*shop);
    shop->show(jumpTo);
}

void MainLobby::onShopCloseButtonPressed() {
    // While items are still animating the page stays open, and the press is dropped before the
    // click.
    if (shop->numShopItemsAnimating() != 0)
        return;
    click();
    closePage(*shop);
}

void MainLobby::onRelicsButtonPressed() {
    click();
    openPage(*relics);
    relics->show();
}

void MainLobby::onRelicsCloseButtonPressed() {
    if (relics->isBusy())
        return;
    click();
    closePage(*relics);
}

void MainLobby::onTowersMenuButtonPressed() {
    click();
    openPage(*towersMenu);
    towersMenu->show();
}

void MainLobby::onTowersMenuCloseButtonPressed() {
    if (towersMenu->isBusy())
        return;
    click();
    closePage(*towersMenu);
}

void MainLobby::onEnemiesMenuButtonPressed() {
    click();
    openPage(*enemiesMenu);
    enemiesMenu->show();
}

void MainLobby::onEnemiesMenuCloseButtonPressed() {
    if (enemiesMenu->currentlyAnimatingEnemy())
        return;
    click();
    closePage(*enemiesMenu);
}

void MainLobby::onDailyRewardsButtonPressed() {
    click();
    // This backdrop belongs to the popup alone; the player bar stays, unlike in switchMenu.
    showBackdrop(true);
    dailyRewards->show();
}

void MainLobby::onDailyRewardsCloseButtonPressed() {
    click();
    showBackdrop(false);
    dailyRewards->setActive(false);
}

void MainLobby::onClickGoldenTickets() {
    showNotice("Golden Tickets",
               "Earn Golden Tickets by doing well in tournaments.  Golden Tickets are used in the Golden Ticket "
               "Tournament that runs every weekend.<br><br><color=#f7c600>They are only valid for this weeks "
               "tournament.<br>Any unused tickets will be lost.</color>");
}

} // namespace qorva
