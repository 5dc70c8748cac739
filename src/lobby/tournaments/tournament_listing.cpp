/*
 * Fills a tournament's row with its texts and keeps its time left up to date. populateData writes
 * the fixed figures and starts the countdown, after which each call of updateTimeLeft rewrites the
 * time or hides the row. The two tap handlers pass on to the tournament lobby and to a notice.
 */
#include "lobby/tournaments/tournament_listing.h"

#include "core/helper.h"
#include "lobby/main_lobby.h"
#include "lobby/tournaments/tournament_lobby.h"

namespace qorva {

// A bound of zero or less means no bound. The upper one is tested first, or a range of 5 to 9
// would come out as "Lvl 5+". With 0 and 9, std::max lifts the lower bound to 1.
std::optional<std::string> levelRangeText(const Tournament& tournament) {
    if (tournament.max_level > 0)
        return fmt::format("Lvl {} to {}", std::max(tournament.min_level, 1), tournament.max_level);
    if (tournament.min_level > 0)
        return fmt::format("Lvl {}+", tournament.min_level);
    return std::nullopt;
}

void TournamentFigures::show(const Tournament& tournament) const {
    numEntriesValue->setText(culture().grouped(tournament.num_players));
    maxEntriesValue->setText(tournament.max_players > 0 ? "Max : " + culture().grouped(tournament.max_players) : "");
    maxEntriesValue->setActive(tournament.max_players > 0);
    yourRankValue->setText(tournament.their_rank > 0 ? Helper::getPosition(tournament.their_rank) : "-");
    // The tutorial's dash stays, since updateTimeLeft passes it over. Other tournaments are blank
    // until their first update.
    timeLeftValue->setText(tournament.id == TUTORIAL_TOURNAMENT_ID ? "-" : "");
    entryFeeValue->setText(culture().grouped(tournament.entry_fee_gt));
    entryFee->setActive(tournament.entry_fee_gt > 0);
}

void TournamentFigures::clear() const {
    // The fee's own text is not cleared because it sits inside the entryFee widget, which is
    // hidden below.
    for (Text* text : {numEntriesValue, maxEntriesValue, yourRankValue, timeLeftValue})
        text->setText("");
    entryFee->setActive(false);
}

void TournamentListing::populateData(const Tournament& tournament, DateTime requestedAt) {
    tournId = tournament.id;
    mapTitle->setText(tournament.description);
    const auto levels = levelRangeText(tournament);
    levelRestriction->setText(levels ? "Level Restriction : " + *levels : "");
    figures.show(tournament);
    // The same test as for the entry fee in figures.show, so the narrower title and the extra
    // figure appear together.
    showGoldenTicket(tournament.entry_fee_gt > 0);
    difficulty.show(tournament.map_difficulty);
    mapImage.show(tournament);
    timeLeft.set(tournament.current_time, tournament.end_time, requestedAt);
}

void TournamentListing::updateTimeLeft() {
    if (tournId == TUTORIAL_TOURNAMENT_ID)
        return;
    // No text means that the time has run out.
    if (const auto text = timeLeft.text())
        figures.timeLeftValue->setText(*text);
    else
        setActive(false);
}

void TournamentListing::onViewDetails() {
    mainLobby->click();
    mainLobby->tournamentLobby->viewTournamentDetails(tournId, false);
}

void TournamentListing::onGoldenTicketToolTip() {
    mainLobby->click();
    mainLobby->showNotice(
        "Golden Ticket Tournament",
        "Golden Ticket Tournaments run every weekend where the best players compete for huge prizes.<br><br>To enter, "
        "you will need to earn a Golden Ticket by placing in the top ranks in any tournament that ran that "
        "week.<br><br>Note: Golden Tickets are only valid for the week they are won.  Unused tickets after the "
        "tournament ends will be lost.");
}

} // namespace qorva
