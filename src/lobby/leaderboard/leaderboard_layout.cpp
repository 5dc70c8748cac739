/*
 * Builds the leaderboard page and its rows, and wires their taps. The page has a side panel with
 * tabs, star total and emblem, and a main panel with the list, the empty note and the spinner. The
 * rows are built blank; setValues() fills them later, and selectTab() sets the emblem.
 */
#include "lobby/leaderboard/leaderboard.h"
#include "lobby/main_lobby.h"
#include "lobby/page.h"

namespace qorva {

using namespace theme;

GlobalLeaderBoardPosition& GlobalLeaderBoardPosition::build(Widget& list, MainLobby& lobby) {
    constexpr float METER_WIDTH = 560;
    Widget& root = list.addWidget("GlobalLeaderBoardPos", Place::top(100));
    auto& row = root.add<GlobalLeaderBoardPosition>();
    row.mainLobby = &lobby;
    kit::tappable(root, row.handler(&GlobalLeaderBoardPosition::onTapLeaderboardPosition));

    row.background = RowBackground::build(root, OWN_ROW_CARD);
    row.position = PlaceMark::build(root, Place::left(120, {14, 8}));
    row.level = &buildLevelShield(root, Place::at(anchor::LEFT, {144, 0}, {84, 84}));
    // The right inset is 560 + 76 = 636. The meter takes 560 + 28, and its icon, centred on the
    // meter's left edge, another 36, which makes 624 and leaves 12 free.
    row.username = &kit::label(root, "Username", Place::fill({244, 8, METER_WIDTH + 76, 8}), "",
                               VALUE.sized(42).aligned(anchor::LEFT).verbatim());
    row.expMeter = &kit::progressBar(root, "ExpMeter", Place::right(METER_WIDTH, {28, 26}), GOLD);
    row.totalCountText = &kit::label(row.expMeter->widget(), "TotalCount", Place::fill({16, 0}), "", VALUE.sized(32));
    // No sprite yet: setValues() picks it by the tab's unit.
    row.meterIcon = &kit::image(row.expMeter->widget(), "Icon", Place::around(anchor::LEFT, {0, 0}, Vec2{72}), {});
    return row;
}

Leaderboard& Leaderboard::build(Widget& parent, MainLobby& lobby) {
    constexpr float SIDE_WIDTH = 410;
    const Page page = Page::build(parent, "Leaderboard", "Leaderboard");
    auto& board = page.root.add<Leaderboard>();
    board.mainLobby = &lobby;
    page.back.onClick = [&lobby] { lobby.onLeaderboardCloseButtonPressed(); };

    Widget& side = kit::panel(page.body, "Tabs", Place::left(SIDE_WIDTH));
    // This tab needs a lambda to pass true for the click sound, as show() runs the same method
    // silently.
    board.globalTab = &kit::tab(side, "GlobalTab", Place::top(112, {24, 26}), "Experience",
                                [&board] { board.onDisplayGlobalLeaderboard(true); });
    board.globalTab->addIcon(kit::icon("exp"));
    board.arcadeTab = &kit::tab(side, "ArcadeTab", Place::top(112, {24, 156}), "Arcade",
                                board.handler(&Leaderboard::onDisplayArcadeLeaderboard));
    board.arcadeTab->addIcon(kit::icon("arcade"));
    board.totalPossibleStars =
        &kit::label(side, "TotalPossibleStars", Place::top(110, {24, 284}), "", VALUE.sized(40).colored(TEXT_GOLD));
    board.emblem = &buildEmblem(side, anchor::BOTTOM, {0, 310}, 236, {});
    kit::label(side, "Hint", Place::bottom(90, {24, 28}), "Tap a player to see their profile",
               CAPTION.sized(32).wrapped());

    // Starts where the side panel and a gap end, so both panels follow SIDE_WIDTH.
    Widget& panel = kit::panel(page.body, "Panel", Place::fill({SIDE_WIDTH + GAP, 0, 0, 0}));
    board.content = &kit::list(panel, "GlobalLeaderBoardContainer", Place::fill({6, 14}), Layout::Kind::Column, 10);
    // The list has to exist before this, because the rows are built into its content.
    board.globalLeaderBoardPositions.create(
        "GlobalLeaderBoardPos",
        MOST_ROWS, [&]() -> auto& { return GlobalLeaderBoardPosition::build(board.content->content(), lobby); });
    board.noPlayers =
        &buildEmptyNote(panel, "NoPlayers", kit::icon("players"), "Nobody is on this board yet.<br>Be the first!");
    board.loadingIcon = &buildHiddenSpinner(panel);
    return board;
}

// Changes the look of the tabs and the emblem alone; the callers fill the rows afterwards.
void Leaderboard::selectTab(bool arcade) {
    kit::selectTab(*globalTab, !arcade);
    kit::selectTab(*arcadeTab, arcade);
    emblem->sprite = kit::icon(arcade ? "star" : "trophy");
}

} // namespace qorva
