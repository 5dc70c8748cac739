/*
 * Fetches and shows a player's recent games, asking the server only when the cache does not hold
 * that player. A request hides the list behind the spinner; the reply fills the rows, marks the
 * cache and brings the list back. A refused reply, or rows that cannot be shown, end in the same
 * failure path as a failed request.
 */
#include "lobby/profile/game_history.h"

#include "lobby/main_lobby.h"
#include "lobby/profile/profile.h"

namespace qorva {

void GameHistory::displayHistory(int userId, const std::string& username) {
    if (!cache.holds(userId)) {
        // Without this, player 7's games could still count as held after a failed request for
        // player 9. Going back to 7 would then skip the request and leave the list hidden.
        cache.forget();
        loadingIcon->setActive(true);
        noRecentGames->setActive(false);
        listing->setActive(false);
        profile->mainLobby->serverComm->getUserGameHistory(userId, handler(&GameHistory::onGameHistoryLoaded),
                                                           handler(&GameHistory::onGameHistory400));
    }
    topDescription->setText(
        fmt::format("Here you'll find a list of {} most recent games in tournaments that have ended along with "
                    "additional game stats for each of them.  Click on any entry for more details.",
                    userId == dataStore().userId ? "your" : username + "'s"));
    listing->setPosition(0);
}

void GameHistory::onGameHistoryLoaded(const std::string& results) {
    const auto reply = readReply<UserGameHistory>(results);
    const auto showRows = [&] {
        historyRows.show(reply.gameHistory,
                         [](HistoryRow& row, const GameHistoryData& game, int) { row.update(game); });
    };
    // The cache is marked only below this point, so after a failure the next visit asks again.
    if (!reply.succeeded() || !tryToShow(showRows))
        return onGameHistory400();
    noRecentGames->setActive(reply.gameHistory.empty());
    cache.markLoaded(reply.userId);
    listing->setActive(true);
    loadingIcon->setActive(false);
}

void GameHistory::onGameHistory400() {
    loadingIcon->setActive(false);
    profile->showLoadFailure("Unable to load your game history");
}

} // namespace qorva
