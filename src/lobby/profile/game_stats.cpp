/*
 * Fetches a player's lifetime figures and writes them into the texts of the stats tab. While the
 * cache holds the player, the figures on screen are left as they are. Otherwise the list gives way
 * to the spinner until a successful reply has been written out; a failure removes the spinner and
 * hands over to the profile's failure dialog.
 */
#include "lobby/profile/game_stats.h"

#include "lobby/main_lobby.h"
#include "lobby/profile/profile.h"
#include "lobby/row_parts.h"

namespace qorva {

void GameStats::displayGameStats(int userId) {
    if (cache.holds(userId))
        return;
    // The old figures are about to be hidden, so they must stop counting as held. Otherwise a
    // failed request for another player, followed by a return to the first, would end at the check
    // above with the list still hidden.
    cache.forget();
    loadingIcon->setActive(true);
    listing->setActive(false);
    profile->mainLobby->serverComm->getUserGameStats(userId, handler(&GameStats::onGameStatsLoaded),
                                                     handler(&GameStats::onGameStats400));
}

void GameStats::onGameStatsLoaded(const std::string& results) {
    const auto reply = readReply<GameStatData>(results);
    if (!reply.succeeded())
        return onGameStats400();
    showStats(reply.userGameStats);
    // Uses the id from the reply, so the cache names the player whose figures were written.
    cache.markLoaded(reply.userGameStats.userId);
    listing->setActive(true);
    loadingIcon->setActive(false);
}

void GameStats::showStats(const UserGameStats& stats) {
    globalRankValue->setText(placeText(stats.globalRank));
    currentLevelValue->setText(std::to_string(stats.level));
    // The braces form one initializer list, so the pairs must share a type: a count of another
    // integer type would not compile here without a conversion.
    for (const auto& [text, count] : {std::pair{totalExpValue, stats.totalExp},
                                      {totalGamesPlayedValue, stats.totalGamesPlayed},
                                      {shotsFiredValue, stats.shotsFired},
                                      {creepsKilledValue, stats.creepsKilled},
                                      {towersBuiltValue, stats.towersBuilt},
                                      {towersSoldValue, stats.towersSold},
                                      {totalRelicsValue, stats.totalRelics}})
        text->setText(culture().grouped(count));
    qorvaSinceValue->setText(stats.qorvaSince);
    lastOnlineValue->setText(stats.lastOnline);
}

void GameStats::onGameStats400() {
    loadingIcon->setActive(false);
    profile->showLoadFailure("Unable to load your game stats");
}

} // namespace qorva
