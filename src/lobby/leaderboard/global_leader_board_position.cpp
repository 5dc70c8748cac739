/*
 * Fills a leaderboard row for a player and opens that player's profile on a tap. Rows are filled
 * anew when the tab changes, so setValues() sets the name's colour and the highlight for other
 * players too, not just for the own row.
 */
#include "lobby/leaderboard/global_leader_board_position.h"

#include "lobby/leaderboard/leaderboard.h"
#include "lobby/main_lobby.h"

namespace qorva {
namespace {

constexpr Color OWN_NAME = Color::hex(0xF4BB48);

} // namespace

void GlobalLeaderBoardPosition::setValues(int pos, int maxValue, const GlobalLeaderboardPosition& data,
                                          const std::string& totalCountUnit) {
    userId = data.id;
    position.showPosition(pos);
    level->setText(std::to_string(data.level));
    const bool own = data.username == dataStore().username;
    username->setText(data.username);
    username->setColor(own ? OWN_NAME : theme::WHITE);
    background.highlight(own);
    // The cast keeps the fraction: 250 of 1000 gives 0.25, where whole numbers would give 0. A
    // maximum of 0 leaves the meter empty instead of dividing by it.
    expMeter->setValue(maxValue > 0 ? float(data.totalCount) / float(maxValue) : 0);
    meterIcon->sprite = kit::icon(totalCountUnit.empty() ? "exp" : "star");
    // The experience tab names no unit, but a meter without its figure says nothing to a player at 0.
    totalCountText->setText(culture().grouped(data.totalCount) + " " +
                            (totalCountUnit.empty() ? "EXP" : totalCountUnit));
}

void GlobalLeaderBoardPosition::onTapLeaderboardPosition() {
    mainLobby->leaderboard->setActive(false);
    mainLobby->onViewProfile(userId, CameFrom::GlobalLeaderboard);
}

} // namespace qorva
