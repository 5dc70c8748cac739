/*
 * Builds the history tab and the rows inside it. The tab makes its list first and then gives the
 * row holder a function that adds one HistoryRow to that list. Rows start with empty texts and get
 * their content later from HistoryRow::update. Text, figures and prizes share the widths below, so
 * a change to one width moves its neighbours too.
 */
#include "lobby/page.h"
#include "lobby/profile/game_history.h"
#include "lobby/profile/profile.h"

namespace qorva {
namespace {

using namespace theme;

constexpr size_t FIRST_ROWS = 50;
constexpr float PRIZES_WIDTH = 480, FIGURE_WIDTH = 170;

/// Counted from the prizes leftwards.
Place figureSlot(int slot) {
    // Slot 0 is offset by 480 + 24 = 504 from the right edge, slot 1 by 674 and slot 2 by 844.
    return Place::at(anchor::RIGHT, {-PRIZES_WIDTH - 24 - float(slot) * FIGURE_WIDTH, 0}, {FIGURE_WIDTH, 112});
}

} // namespace

HistoryRow& HistoryRow::build(Widget& list, MainLobby& lobby) {
    // The text ends 480 + 3 * 170 + 30 = 1020 before the right edge. Prizes, gap and three figures
    // take 1014 of that, so a fourth figure needs a larger factor here.
    constexpr float TEXT_LEFT = 172, TEXT_RIGHT = PRIZES_WIDTH + 3 * FIGURE_WIDTH + 30;
    Widget& root = list.addWidget("HistoryRow", Place::top(160));
    auto& row = root.add<HistoryRow>();
    row.mainLobby = &lobby;
    kit::tappable(root, row.handler(&HistoryRow::onTapHistoryItem));

    row.background = RowBackground::build(root, GOLDEN_TICKET_CARD);
    row.mapImage = MapPreview::build(root, Place::at(anchor::LEFT, {14, 0}, {136, 136}));
    row.description = &kit::label(root, "Description", Place::top(60, {TEXT_LEFT, 20, TEXT_RIGHT, 0}), "",
                                  HEADING.aligned(anchor::LEFT));
    row.difficulty = DifficultyTag::build(root, Place::at(anchor::BOTTOM_LEFT, {TEXT_LEFT - 2, 24}, {220, 48}));
    // The difficulty tag runs from 170 to 390 and the date starts at 172 + 238 = 410, which keeps
    // 20 between them.
    row.date = &kit::label(root, "Date", Place::bottom(48, {TEXT_LEFT + 238, 0, TEXT_RIGHT, 24}), "",
                           BODY.sized(30).aligned(anchor::LEFT));
    row.rank = &buildFigure(root, "Rank", figureSlot(2), "Rank");
    row.rank->setColor(TEXT_GOLD);
    row.entries = &buildFigure(root, "Entries", figureSlot(1), "Entries");
    row.waves = &buildFigure(root, "Waves", figureSlot(0), "Waves");
    row.prizes = PrizeStrip::build(root, Place::right(PRIZES_WIDTH), 31);
    return row;
}

GameHistory& GameHistory::build(Widget& panel, Profile& profile) {
    auto& history = panel.add<GameHistory>();
    history.profile = &profile;
    history.topDescription = &kit::label(panel, "TopDescription", Place::top(92, {40, 16}), "",
                                         BODY.wrapped().aligned(anchor::LEFT).verbatim());
    history.listing = &kit::list(panel, "Listing", Place::fill({6, 112, 6, 14}), Layout::Kind::Column, 12);
    // The function reads history.listing and profile.mainLobby whenever it makes a row, so both
    // must be set before that. It refers to the component and the profile, not to locals of build.
    history.historyRows.create(
        "HistoryRow",
        FIRST_ROWS, [&]() -> auto& { return HistoryRow::build(history.listing->content(), *profile.mainLobby); });
    history.noRecentGames = &buildEmptyNote(panel, "NoRecentGames", kit::icon("clock"), "No recent games");
    history.loadingIcon = &buildHiddenSpinner(panel);
    return history;
}

} // namespace qorva
