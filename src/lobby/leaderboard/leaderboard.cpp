/*
 * Loads both rankings in one reply and shows either of them in the same rows. show() asks the
 * server when the cached reply is stale; a fresh one is redrawn at once. Both tab methods select
 * their tab and then go through showPlayers(). Opening the page and a finished load both return to
 * the experience tab.
 */
#include "lobby/leaderboard/leaderboard.h"

#include "lobby/main_lobby.h"

namespace qorva {

void Leaderboard::show() {
    const bool stale = cache.isStale();
    // Set before the tab is drawn, since showPlayers() reads it: while the list is hidden for
    // loading, the empty note stays off.
    content->setActive(!stale);
    loadingIcon->setActive(stale);
    onDisplayGlobalLeaderboard(false);
    if (!stale)
        return;
    mainLobby->serverComm->getGlobalLeaderboardData(dataStore().exp,
                                                    handler(&Leaderboard::onGlobalLeaderboardDataLoaded),
                                                    handler(&Leaderboard::onGlobalLeaderboardData400));
}

void Leaderboard::onGlobalLeaderboardDataLoaded(const std::string& results) {
    auto reply = readReply<GlobalLeaderBoardData>(results);
    if (!reply.succeeded())
        return onGlobalLeaderboardData400();
    globalLeaderBoardData = std::move(reply);
    // A failed reply returns before this, so the old data stay and the next show() asks again.
    cache.markLoaded();
    loadingIcon->setActive(false);
    content->setActive(true);
    onDisplayGlobalLeaderboard(false);
}

void Leaderboard::onGlobalLeaderboardData400() {
    loadingIcon->setActive(false);
    mainLobby->showFailure(*this, "Unable to load the leaderboard data",
                           [this] { mainLobby->onLeaderboardCloseButtonPressed(); });
}

void Leaderboard::onDisplayGlobalLeaderboard(bool playSound) {
    if (playSound)
        mainLobby->click();
    selectTab(false);
    const auto& players = globalLeaderBoardData.top100Players;
    // The first player's count fills the meter: with 5000 in front, 2500 reads as half.
    showPlayers(players, players.empty() ? 0 : players.front().totalCount, "");
    totalPossibleStars->setText("");
}

void Leaderboard::onDisplayArcadeLeaderboard() {
    mainLobby->click();
    selectTab(true);
    showPlayers(globalLeaderBoardData.top100ArcadePlayers, globalLeaderBoardData.totalStars, "Stars");
    totalPossibleStars->setText(fmt::format("{} Total<br>Possible Stars", globalLeaderBoardData.totalStars));
}

void Leaderboard::showPlayers(std::span<const GlobalLeaderboardPosition> players, int maxValue,
                              const std::string& unit) {
    // `first` must not be asked for more than the span holds, and there are just MOST_ROWS rows to
    // fill.
    globalLeaderBoardPositions.show(players.first(std::min(players.size(), MOST_ROWS)),
                                    [&](GlobalLeaderBoardPosition& row, const GlobalLeaderboardPosition& player,
                                        int index) { row.setValues(index + 1, maxValue, player, unit); });
    noPlayers->setActive(players.empty() && content->isActive());
    content->setPosition(0);
}

} // namespace qorva
