/*
 * Directs the three tabs of a player's profile: it remembers whose profile is shown, switches the
 * visible tab and asks that tab to load. Call initProfileData before show, since show passes the
 * stored id on. The username should be set by then too, because the history tab reads it from the
 * title.
 */
#include "lobby/profile/profile.h"

#include "lobby/main_lobby.h"
#include "lobby/power_ups/game_customizations.h"
#include "lobby/profile/game_history.h"
#include "lobby/profile/game_stats.h"

namespace qorva {

void Profile::initProfileData(int shownUserId, CameFrom origin) {
    userId = shownUserId;
    cameFrom = origin;
}

void Profile::show(int tabNum) {
    // Checked before anything changes, so a bad number leaves the current tab as it was.
    if (tabNum < 0 || tabNum >= TAB_COUNT)
        throw std::invalid_argument("Profile Show Tab : Tab not found");
    setTab(tabNum);
    if (tabNum == HISTORY)
        gameHistory->displayHistory(userId, usernameText->text());
    else if (tabNum == STATS)
        gameStats->displayGameStats(userId);
    else
        gameCustomizations->displayGameCustomizations(userId);
}

void Profile::setTab(int tabNum) {
    for (const Tab& tab : tabs) {
        // Compares addresses, so exactly one of the tabs is chosen and the others are hidden.
        const bool chosen = &tab == &tabs[size_t(tabNum)];
        markChosen(tab, chosen);
        tab.content->setActive(chosen);
    }
}

void Profile::beforeCloseCleanup() { gameCustomizations->endAnimations(); }

void Profile::showLoadFailure(const std::string& message) {
    mainLobby->showFailure(*this, message, [this] { mainLobby->onProfileCloseButtonPressed(); });
}

} // namespace qorva
