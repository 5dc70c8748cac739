/*
 * Builds the tournament list's screen: a scrolling list with the newcomers' header and the rows,
 * and over the same panel a spinner and a note for an empty list. TournamentLobby switches these
 * on and off as it loads.
 */
#include "lobby/main_lobby.h"
#include "lobby/page.h"
#include "lobby/tournaments/tournament_lobby.h"

namespace qorva {
namespace {

using namespace theme;

// Passed to the row list as its number of first rows.
constexpr size_t FIRST_ROWS = 20;

// The levels named in the text have to agree with LAST_BEGINNER_LEVEL, which decides who sees it.
Widget& buildNewPlayerHeader(Widget& list) {
    Widget& header = kit::card(list, "NewPlayerHeader", Place::top(72), OWN_ROW_CARD);
    kit::image(header, "Icon", Place::left(56, {20, 8}), kit::icon("star"));
    kit::label(header, "Text", Place::fill({92, 4}),
               "New here?  Tournaments for levels 1 to 3 come first: you play against other newcomers.",
               BODY.bold().aligned(anchor::LEFT));
    return header;
}

} // namespace

TournamentLobby& TournamentLobby::build(Widget& parent, MainLobby& lobby) {
    const Page page = Page::build(parent, "TournamentLobby", "Tournaments");
    auto& screen = page.root.add<TournamentLobby>();
    screen.mainLobby = &lobby;
    page.back.onClick = [&lobby] { lobby.onTournamentBackButtonPressed(); };

    Widget& panel = kit::panel(page.body, "Panel", Place::fill());
    screen.listing = &kit::list(panel, "TournListing", Place::fill({6, 14}));
    Widget& rows = screen.listing->content();
    // Added to the list's content before the rows, so it comes first and scrolls away with them.
    screen.tournamentListingNewHeader = &buildNewPlayerHeader(rows);
    screen.tournamentListings.create(
        "Tourn", FIRST_ROWS, [&]() -> auto& { return TournamentListing::build(rows, lobby); });
    // Belongs to the panel and not to the list, so it is not one of the scrolling rows.
    screen.noTournamentsFound = &buildEmptyNote(panel, "NoTournamentsFound", kit::icon("trophy"),
                                                "No tournaments are running right now.<br>Check back soon!");
    screen.loadingIcon = &buildHiddenSpinner(panel);
    return screen;
}

} // namespace qorva
