/*
 * Copies one finished tournament into the widgets of a row and opens that tournament on a tap.
 */
#include "lobby/profile/history_row.h"

#include "engine/engine.h"
#include "lobby/main_lobby.h"

namespace qorva {

void HistoryRow::update(const GameHistoryData& game) {
    const PrizeInfo& result = game.prizeInfo;
    // Kept for the tap, which comes when the record itself is no longer at hand.
    tournId = game.tournId;
    description->setText(game.description);
    date->setText(game.endTime);
    entries->setText(culture().grouped(result.numEntries));
    rank->setText(placeText(result.place));
    waves->setText(game.wavesCompleted);
    prizes.showPlacePrizes(result.prizes.exp, result.prizes.gold, result.prizes.goldenTickets);
    background.highlight(game.isGoldenTicket);
    // The two calls that may throw come last, when the texts have already changed. The caller must
    // not show a row whose update failed.
    difficulty.show(game.difficulty);
    mapImage.show(game.gridWidth, game.gridHeight, game.mapData, game.startPositions, game.endPositions);
}

void HistoryRow::onTapHistoryItem() {
    mainLobby->click();
    mainLobby->viewTournament(tournId, CameFrom::GameHistory);
}

} // namespace qorva
