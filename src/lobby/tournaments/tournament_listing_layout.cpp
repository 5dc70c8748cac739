/*
 * Lays out one row of the tournament list, along with the figures that the tournament page shares.
 * The main part has the map and title on the left and the figures lined up against the View button
 * on the right. A paid tournament gets a taller row with a ticket strip above the main part and
 * one more figure, which showGoldenTicket switches on and off after the row is built.
 */
#include "lobby/tournaments/tournament_listing.h"

namespace qorva {
namespace {

using namespace theme;

// The 50 between the two heights is the room that a golden ticket's strip adds above the main
// part.
constexpr float HEIGHT = 212, GOLDEN_HEIGHT = 262;
constexpr float FIGURE_WIDTH = 196, VIEW_WIDTH = 220, FIGURE_HEIGHT = 104;

/// Counted from the View button leftwards.
Place figureSlot(int slot) {
    // Each slot is 196 wide plus a gap of 10, so slots 0, 1, 2 and 3 sit at -264, -470, -676 and
    // -882. The title's right inset grows by the same 206, from 890 to 1096, when a fee takes slot
    // 3.
    return Place::at(anchor::RIGHT, {-VIEW_WIDTH - 44 - float(slot) * (FIGURE_WIDTH + 10), 0}, {FIGURE_WIDTH, 142});
}

/// Up to the figures, of which an entry fee is one more.
Place titlePlace(bool hasFee) { return Place::top(66, {216, 18, hasFee ? 1096.f : 890.f, 0}); }

} // namespace

// Leaves entryFee and entryFeeValue null. Callers must also run buildEntryFee on the result before
// show or clear, which use both.
TournamentFigures TournamentFigures::build(Widget& parent, const Place& entries, const Place& rank,
                                           const Place& timeLeft) {
    const auto figure = [&](const std::string& name, const Place& place, const char* caption) {
        Widget& lines =
            kit::column(kit::well(parent, name + "Well", place), "Lines", Place::fill(), -6, anchor::CENTER);
        return &buildFigure(lines, name, Place::top(FIGURE_HEIGHT), caption);
    };
    TournamentFigures figures;
    figures.numEntriesValue = figure("NumEntries", entries, "Entries");
    // Climbs two parents from the value's text to reach the container, so it relies on how deep
    // buildFigure nests that text. The guide targets below make the same climb.
    figures.maxEntriesValue = &kit::label(*figures.numEntriesValue->widget().parentWidget()->parentWidget(),
                                          "MaxEntriesValue", Place::top(34, {6, 0}), "", CAPTION);
    figures.yourRankValue = figure("YourRank", rank, "Your Rank");
    figures.timeLeftValue = figure("TimeLeft", timeLeft, "Time Left");
    return figures;
}

// Kept apart from build because the fee has a different parent on the tournament page, where it
// stands beside the Join button.
void TournamentFigures::buildEntryFee(Widget& parent, const Place& place) {
    entryFee = &kit::well(parent, "EntryFee", place);
    // Takes its width from the finished well: 196 in a list row, 170 on the tournament page.
    Widget& lines = entryFee->addWidget("Lines", Place::sized({entryFee->size().x, FIGURE_HEIGHT}));
    kit::label(lines, "EntryFeeTitle", Place::top(38, {6, 10}), "Entry Fee", CAPTION.sized(29).colored(TEXT_GOLD));
    kit::image(lines, "Ticket", Place::at(anchor::TOP, {28, -44}, {68, 60}), kit::icon("golden_ticket"));
    entryFeeValue = &kit::label(lines, "EntryFeeValue", Place::at(anchor::TOP, {-48, -48}, {72, 54}), "",
                                HEADING.sized(44).aligned(anchor::RIGHT));
}

TournamentListing& TournamentListing::build(Widget& list, MainLobby& lobby) {
    Widget& root = list.addWidget("Tourn", Place::top(HEIGHT));
    auto& row = root.add<TournamentListing>();
    row.mainLobby = &lobby;
    row.glow = &kit::glow(root, "Glow", Place::fill(), GOLD, 10).widget();
    row.background = RowBackground::build(root, GOLDEN_TICKET_CARD);

    // Fixed to the bottom at the normal height, so when the row grows to 262 the contents stay
    // where they are and the space opens above them.
    Widget& main = root.addWidget("MainContainer", Place::bottom(HEIGHT));
    row.mapImage = MapPreview::build(main, Place::at(anchor::LEFT, {18, 0}, {176, 176}));
    row.mapTitle = &kit::label(main, "MapTitle", titlePlace(false), "", HEADING.sized(52).aligned(anchor::LEFT));
    row.difficulty = DifficultyTag::build(main, Place::at(anchor::TOP_LEFT, {214, -90}, {220, 48}));
    row.levelRestriction = &kit::label(main, "LevelRestriction", Place::bottom(44, {218, 0, 1090, 22}), "",
                                       BODY.sized(30).colored(TEXT_GOLD).aligned(anchor::LEFT));
    // Slots count from the right, so passing 2, 1, 0 makes the row read entries, rank, time left.
    // The fee in slot 3 comes before them all.
    row.figures = TournamentFigures::build(main, figureSlot(2), figureSlot(1), figureSlot(0));
    row.figures.buildEntryFee(main, figureSlot(3));
    Button& view = kit::button(main, "ViewButton", Place::at(anchor::RIGHT, {-24, 0}, {VIEW_WIDTH, 120}), "View",
                               kit::Tone::Green, row.handler(&TournamentListing::onViewDetails));
    const auto well = [](const Text* figure) { return figure->widget().parentWidget()->parentWidget(); };
    // These point at the row's own widgets and are good only as long as the row exists.
    row.guideTargets = {.mapImage = &row.mapImage.frame(),
                        .mapTitle = &row.mapTitle->widget(),
                        .numEntriesTitle = well(row.figures.numEntriesValue),
                        .yourRankTitle = well(row.figures.yourRankValue),
                        .timeLeftTitle = well(row.figures.timeLeftValue),
                        .viewButton = &view};

    Widget& ticket =
        *(row.goldenTicket = &root.addWidget("GoldenTicket", Place::at(anchor::TOP_LEFT, {18, 4}, {620, 80})));
    kit::tappable(ticket, row.handler(&TournamentListing::onGoldenTicketToolTip));
    kit::image(ticket, "Icon", Place::left(72, {0, 8}), kit::icon("golden_ticket"));
    kit::label(ticket, "Label", Place::fill({80, 0, 60, 0}), "Golden Ticket Tournament",
               VALUE.sized(40).colored(TEXT_GOLD));
    kit::image(ticket, "Help", Place::right(50, {6, 0}), kit::icon("help"));
    return row;
}

// Sets every part for both cases, because a row that showed a paid tournament may be filled again
// with a free one. The title is placed anew so that it ends before the entry fee.
void TournamentListing::showGoldenTicket(bool shown) {
    goldenTicket->setActive(shown);
    glow->setActive(shown);
    background.highlight(shown);
    mapTitle->widget().setPlace(titlePlace(shown));
    widget().setHeight(shown ? GOLDEN_HEIGHT : HEIGHT);
}

} // namespace qorva
