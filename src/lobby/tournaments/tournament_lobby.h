#pragma once

#include "lobby/came_from.h"
#include "lobby/row_list.h"
#include "lobby/tournaments/tournament_listing.h"

namespace qorva {

/// The list of running tournaments, and the way to and from a tournament's page.
class TournamentLobby : public Component {
public:
    static TournamentLobby& build(Widget& parent, MainLobby& lobby);

    void show();
    /// With `redirect`, the page is opened without the list having been loaded.
    void viewTournamentDetails(int tournId, bool redirect);
    void onTournamentDetailsBackButtonPressed();

    /// Where the details page returns to.
    CameFrom cameFrom = CameFrom::Lobby;
    RowList<TournamentListing> tournamentListings;
    ScrollView& tournListing() const { return *listing; }

private:
    void onUpdate() override;
    void onTournamentListingLoaded(const std::string& results);
    void onTournamentListing400();
    void showTournaments(std::vector<Tournament> tournaments);
    void refreshTimes();

    MainLobby* mainLobby = nullptr;
    Widget* loadingIcon = nullptr;
    Widget* tournamentListingNewHeader = nullptr;
    Widget* noTournamentsFound = nullptr;
    ScrollView* listing = nullptr;

    DateTime startingSystemTime;
    SecondTicker ticker;
    bool lobbyBypassed = false;
};

} // namespace qorva
