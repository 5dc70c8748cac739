/*
 * Lays out a score row from left to right as place, level, name, score and prizes, with one tap
 * handler for the whole row.
 */
#include "lobby/page.h"
#include "lobby/tournaments/leader_board_position.h"

namespace qorva {

using namespace theme;

LeaderBoardPosition& LeaderBoardPosition::build(Widget& list, MainLobby& lobby) {
    Widget& root = list.addWidget("LeaderBoardPos", Place::top(96));
    auto& row = root.add<LeaderBoardPosition>();
    row.mainLobby = &lobby;
    kit::tappable(root, row.handler(&LeaderBoardPosition::onTapLeaderboardPosition));

    row.background = RowBackground::build(root, OWN_ROW_CARD);
    row.place = PlaceMark::build(root, Place::left(100, {10, 8}));
    row.levelValue = &buildLevelShield(root, Place::at(anchor::LEFT, {112, 0}, {76, 76}));
    // The name gets what the fixed columns leave. On the right it stops at 450 + 180 + 44 = 674
    // from the edge, 16 short of the score column, which begins at 450 + 28 + 180 = 658.
    row.usernameValue = &kit::label(root, "UsernameValue", Place::fill({196, 8, PRIZES_WIDTH + SCORE_WIDTH + 44, 8}),
                                    "", VALUE.aligned(anchor::LEFT).verbatim());
    row.scoreValue = &kit::label(root, "ScoreValue", Place::right(SCORE_WIDTH, {PRIZES_WIDTH + 28, 8}), "",
                                 VALUE.sized(40).colored(TEXT_GOLD).aligned(anchor::RIGHT));
    row.prizes = PrizeStrip::build(root, Place::right(PRIZES_WIDTH), 29, anchor::CENTER);
    return row;
}

} // namespace qorva
