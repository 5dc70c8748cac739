/*
 * Fills one row of a tournament's scores and opens the player's profile when it is tapped. The tap
 * uses the id kept by the last fill, so a row that is filled again leads to its new player.
 */
#include "lobby/tournaments/leader_board_position.h"

#include "lobby/main_lobby.h"
#include "lobby/tournaments/tournament_details.h"
#include "lobby/tournaments/tournament_lobby.h"

namespace qorva {

void LeaderBoardPosition::populateData(int position, const TournamentScore& tournamentScore) {
    userId = tournamentScore.userId;
    place.showPosition(position + 1);
    usernameValue->setText(tournamentScore.username);
    levelValue->setText(culture().grouped(tournamentScore.level));
    scoreValue->setText(culture().grouped(tournamentScore.score));
    prizes.showPlacePrizes(tournamentScore.exp, tournamentScore.gold, tournamentScore.goldenTickets);
    background.highlight(tournamentScore.username == dataStore().username);
}

void LeaderBoardPosition::onTapLeaderboardPosition() {
    mainLobby->tournamentLobby->cameFrom = CameFrom::Lobby;
    // The page is hidden before the profile opens, and TournDetails tells the profile where it was
    // opened from.
    mainLobby->tournamentDetails->setActive(false);
    mainLobby->onViewProfile(userId, CameFrom::TournDetails);
}

} // namespace qorva
