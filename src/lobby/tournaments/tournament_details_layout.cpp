/*
 * Builds the tournament page and keeps pointers to the widgets that the component fills later. A
 * rules panel of fixed width stands on the left, with the map, the figures and the Join button;
 * the score table takes the rest of the body. The warning about a tournament that ends soon is
 * built here too, but hangs on the lobby's overlay layer instead of the page. The steps depend on
 * their order: the lobby pointer must be set before the panels and the warning are laid out.
 */
#include "lobby/main_lobby.h"
#include "lobby/page.h"
#include "lobby/tournaments/tournament_details.h"
#include "lobby/tournaments/tournament_lobby.h"

namespace qorva {
namespace {

using namespace theme;

constexpr float RULES_WIDTH = 600;
constexpr size_t FIRST_SCORE_ROWS = 20;

// Two columns centred 280 apart with cells 268 wide leave a gap of 12, and 548 in all fits inside
// the 600 of the rules panel. Rows step down by 150, so row 1 starts at -614. Row 0 is taller, 138
// against 116.
Place figureCell(int column, int row) {
    return Place::at(anchor::TOP, {column == 0 ? -140 : 140, -464 - 150 * float(row)}, {268, row == 0 ? 138 : 116});
}

} // namespace

TournamentDetails& TournamentDetails::build(Widget& parent, MainLobby& lobby) {
    const Page page = Page::build(parent, "TournamentDetails", "Tournament");
    auto& details = page.root.add<TournamentDetails>();
    // Set before the build steps below: buildTimeWarning reads the lobby's layers through it at
    // once, and the score rows are built with it.
    details.mainLobby = &lobby;
    // The tournament lobby is looked up when the button is clicked, not here, so it need not exist
    // yet while this page is being built. It also holds the record of where the page was opened
    // from.
    page.back.onClick = [&lobby] { lobby.tournamentLobby->onTournamentDetailsBackButtonPressed(); };
    details.backButton = &page.back;
    details.buildRules(kit::panel(page.body, "Rules", Place::left(RULES_WIDTH)));
    details.buildScores(kit::panel(page.body, "Scores", Place::fill({RULES_WIDTH + GAP, 0, 0, 0})));
    details.buildTimeWarning();
    return details;
}

void TournamentDetails::buildRules(Widget& panel) {
    tournamentDescription =
        &kit::label(panel, "TournamentDescription", Place::top(76, {PADDING, 14}), "", HEADING.sized(54));
    mapImage = MapPreview::build(panel, Place::at(anchor::TOP, {0, -96}, {352, 352}));
    // The tap handler is left empty because the map reacts to the press and the release
    // separately.
    Button& map = kit::tappable(mapImage.frame(), {});
    map.onPress = handler(&TournamentDetails::onMapImageTouched);
    map.onRelease = handler(&TournamentDetails::onMapImageReleased);
    hiddenTournIdValue =
        &kit::label(panel, "HiddenTournIdValue", Place::at(anchor::TOP_RIGHT, {-12, -408}, {106, 40}), "", CAPTION);
    // Parented to the map's frame, so the spinner belongs to the picture and not to the whole
    // panel.
    topLoadingIcon = &buildHiddenSpinner(mapImage.frame());

    // The cells go to entries, rank and time left in that order. The free cell, column 0 of row 1,
    // takes the level restriction, which is not part of the shared figures.
    figures = TournamentFigures::build(panel, figureCell(0, 0), figureCell(1, 0), figureCell(1, 1));
    levelRestrictionValue = &buildFigure(kit::well(panel, "Levels", figureCell(0, 1)), "LevelRestriction",
                                         Place::fill({0, 6}), "Level Restriction");

    Widget& entry = kit::row(panel, "JoinButtonContainer", Place::bottom(124, {0, 28}), 14);
    // Must follow the assignment of figures above: build returns a fresh struct, which would
    // overwrite the entry fee's pointers with null.
    figures.buildEntryFee(entry, Place::sized({170, 120}));
    kit::FatButton& join = kit::button(entry, "JoinGameButton", Place::sized({364, 124}), "Join", kit::Tone::Green,
                                       handler(&TournamentDetails::onJoinButtonPressed));
    join.addIcon(kit::icon("play"));
    joinButton = &join;
}

void TournamentDetails::buildScores(Widget& panel) {
    constexpr TextStyle COLUMN = CAPTION.sized(32).bold();
    Widget& titles = panel.addWidget("ColumnTitles", Place::top(SMALLEST_TARGET, {22, 8}));
    kit::label(titles, "Rank", Place::left(100, {10, 0}), "Rank", COLUMN);
    kit::label(titles, "Player", Place::left(200, {196, 0}), "Player", COLUMN.aligned(anchor::LEFT));
    // The prizes' title spans their whole column, as wide as the rows' prizes.
    constexpr float PRIZES = LeaderBoardPosition::PRIZES_WIDTH;
    // Inset from the right by the prizes' width plus 28, so the title keeps clear of that column.
    // Both widths come from LeaderBoardPosition, so a change there moves the titles along with the
    // rows.
    kit::label(titles, "Score", Place::right(LeaderBoardPosition::SCORE_WIDTH, {PRIZES + 28, 0}), "Score",
               COLUMN.aligned(anchor::RIGHT));
    Widget& prizes = kit::row(titles, "PrizeToolTip", Place::right(PRIZES), 4);
    // The whole title, word and icon together, opens the explanation of the prizes.
    kit::tappable(prizes, handler(&TournamentDetails::onPrizeToolTip));
    kit::label(prizes, "Label", Place::sized({110, SMALLEST_TARGET}), "Prizes", COLUMN.aligned(anchor::LEFT));
    kit::image(prizes, "Icon", Place::sized(Vec2{SMALLEST_TARGET}), kit::icon("help"));

    // The inset of 80 at the top keeps the list below the column titles, which therefore stay put
    // while the scores scroll.
    scores = &kit::list(panel, "TournDetailsScrollRect", Place::fill({6, 80, 6, 14}), Layout::Kind::Column, 10);
    // The row builder reads scores when it runs, so the list above has to exist first. It also
    // captures this component, which must outlive the builder.
    leaderBoardPositions.create(
        "LeaderBoardPos",
        FIRST_SCORE_ROWS, [this]() -> auto& { return LeaderBoardPosition::build(scores->content(), *mainLobby); });
    noScoresYet = &buildEmptyNote(panel, "NoScoresYet", kit::icon("flag"), "No scores yet.<br>Be the first!");
}

void TournamentDetails::buildTimeWarning() {
    // Being outside the page's own tree, the modal does not follow the page when that is shown or
    // hidden, and has to be switched on and off by itself.
    timeWarningModal = &kit::dimmer(*mainLobby->layers.overlays, "TimeWarningModal");
    Widget& body = kit::dialog(*timeWarningModal, "Dialog", Place::sized({1120, 660}), "Ending Soon").body;
    kit::image(body, "Icon", Place::at(anchor::TOP_LEFT, {20, -20}, {190, 190}), kit::icon("hourglass"));
    kit::label(body, "Message", Place::top(230, {240, 0, 10, 0}),
               "This tournament ends in less than an hour.  Your score only counts if you finish your game before the "
               "time runs out.",
               BODY.sized(38).wrapped().aligned(anchor::LEFT));
    kit::checkBox(body, "IUnderstandToggle", Place::at(anchor::BOTTOM, {0, 160}, {640, 84}),
                  "I understand, don't warn me again")
        .onChanged = handler(&TournamentDetails::onIUnderstandCheckboxChanged);

    Widget& buttons = kit::row(body, "Buttons", Place::bottom(108, {0, 16}), 40);
    kit::button(buttons, "LetsPlay", Place::sized({360, 108}), "Let's Play", kit::Tone::Green,
                handler(&TournamentDetails::timeWarningModalLetsPlay));
    kit::button(buttons, "Cancel", Place::sized({360, 108}), "Cancel", kit::Tone::Blue,
                handler(&TournamentDetails::cancelTimeWarningModal));
    // Starts switched off, or the dimmer would cover the lobby as soon as the page is built.
    timeWarningModal->setActive(false);
}

} // namespace qorva
