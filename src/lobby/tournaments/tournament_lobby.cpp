/*
 * Loads the running tournaments, orders and filters them for the player, and moves between the
 * list and a tournament's page. show sends the request; the reply either fills the rows or ends in
 * the failure notice. While the list is up, a ticker refreshes the times left. Two fields steer
 * the way back from a tournament's page: cameFrom picks the screen, and lobbyBypassed tells that
 * the list still has to be loaded.
 */
#include "lobby/tournaments/tournament_lobby.h"

#include "lobby/main_lobby.h"
#include "lobby/tournaments/tournament_details.h"

namespace qorva {
namespace {

constexpr int LAST_BEGINNER_LEVEL = 3;

bool isBeginner() { return dataStore().level <= LAST_BEGINNER_LEVEL; }

// Each match is rotated to the front and the entries before it move back by one, so other
// tournaments keep their order while several matches end up reversed: A, B1, C, B2 becomes B2, B1,
// A, C.
void putBeginnersFirst(std::vector<Tournament>& tournaments) {
    for (auto entry = tournaments.begin(); entry != tournaments.end(); ++entry)
        if (entry->min_level == 1 && entry->max_level == LAST_BEGINNER_LEVEL)
            std::rotate(tournaments.begin(), entry, entry + 1);
}

// Both bounds are inclusive, and zero or less leaves that side open. With 1 to 3, level 3 is
// inside and level 4 outside.
bool isOutsidePlayersLevel(const Tournament& tournament) {
    const int level = dataStore().level;
    return (tournament.min_level > 0 && level < tournament.min_level) ||
           (tournament.max_level > 0 && level > tournament.max_level);
}

} // namespace

void TournamentLobby::show() {
    // Taken before the request goes out, so the countdowns can allow for the time spent waiting
    // for the reply.
    startingSystemTime = deviceTime();
    lobbyBypassed = false;
    noTournamentsFound->setActive(false);
    tournamentListingNewHeader->setActive(false);
    tournamentListings.hideAll();
    loadingIcon->setActive(true);
    mainLobby->serverComm->getTournamentListing(handler(&TournamentLobby::onTournamentListingLoaded),
                                                handler(&TournamentLobby::onTournamentListing400));
    listing->setPosition(0);
    if (mainLobby->shouldShowStep(TutorialStep::MAIN_TUTORIAL))
        mainLobby->showTutorialStep(TutorialStep::EXPLAIN_TOURNAMENT_LOBBY_1);
}

void TournamentLobby::onTournamentListingLoaded(const std::string& results) {
    auto reply = readReply<RunningTounaments>(results);
    // A reply that arrives but cannot be shown ends the same way as a failed request.
    if (!reply.succeeded() || !tryToShow([&] { showTournaments(std::move(reply.tournaments)); }))
        return onTournamentListing400();
    // The rows' times are still blank here; this fills them on the next frame.
    ticker.tickNextFrame();
    loadingIcon->setActive(false);
}

void TournamentLobby::showTournaments(std::vector<Tournament> tournaments) {
    noTournamentsFound->setActive(tournaments.empty());
    // The return also guards back() below, which needs at least one entry.
    if (tournaments.empty())
        return;

    // The server sends the tutorial last.
    Tournament tutorial = std::move(tournaments.back());
    tournaments.pop_back();
    if (isBeginner())
        putBeginnersFirst(tournaments);
    // Inserted after the beginners' sorting so that the tutorial stays on top, and before the
    // level filter, which applies to it too. Otherwise it is dropped.
    if (mainLobby->shouldShowStep(TutorialStep::MAIN_TUTORIAL))
        tournaments.insert(tournaments.begin(), std::move(tutorial));
    std::erase_if(tournaments, isOutsidePlayersLevel);

    tournamentListingNewHeader->setActive(isBeginner());
    tournamentListings.show(tournaments, [this](TournamentListing& row, const Tournament& tournament, int) {
        row.populateData(tournament, startingSystemTime);
    });
}

void TournamentLobby::onTournamentListing400() {
    loadingIcon->setActive(false);
    mainLobby->showFailure(*this, UNABLE_TO_CONNECT, [this] { mainLobby->onTournamentBackButtonPressed(); });
}

void TournamentLobby::onUpdate() {
    if (ticker.tick())
        refreshTimes();
}

void TournamentLobby::refreshTimes() {
    for (TournamentListing* row : tournamentListings)
        if (row->isActive())
            row->updateTimeLeft();
}

void TournamentLobby::viewTournamentDetails(int tournId, bool redirect) {
    // Once set, this stays set through later visits to the page until show loads the list.
    lobbyBypassed |= redirect;
    mainLobby->openPage(*mainLobby->tournamentDetails);
    mainLobby->tournamentDetails->show(tournId, redirect);
    setActive(false);
}

void TournamentLobby::onTournamentDetailsBackButtonPressed() {
    mainLobby->click();
    mainLobby->closePage(*mainLobby->tournamentDetails);
    // Reading the origin also resets it, so the next visit returns to the list unless a caller
    // sets it again.
    switch (std::exchange(cameFrom, CameFrom::Lobby)) {
    case CameFrom::Inbox:
        return mainLobby->onInboxButtonPressed(true);
    case CameFrom::GameHistory:
        return mainLobby->returnToProfile();
    default:
        mainLobby->openPage(*this);
        // The times were not kept up while the list was hidden.
        refreshTimes();
        if (lobbyBypassed)
            show();
    }
}

} // namespace qorva
