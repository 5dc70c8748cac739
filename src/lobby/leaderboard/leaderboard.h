/*
 * Declares the leaderboard page, which keeps the last reply for both tabs, so changing tabs sends
 * no request.
 */
#pragma once

#include "lobby/leaderboard/global_leader_board_position.h"
#include "lobby/row_list.h"
#include "lobby/timing.h"

namespace qorva {

/// The best players by experience and, on a second tab, by arcade stars.
class Leaderboard : public Component {
public:
    static Leaderboard& build(Widget& parent, MainLobby& lobby);

    void show();

private:
    // Sets both the number of rows built and the number of players shown. It is a size_t so that
    // std::min takes it along with a span's size.
    static constexpr size_t MOST_ROWS = 100;

    void onGlobalLeaderboardDataLoaded(const std::string& results);
    void onGlobalLeaderboardData400();
    void onDisplayGlobalLeaderboard(bool playSound);
    void onDisplayArcadeLeaderboard();
    void selectTab(bool arcade);
    void showPlayers(std::span<const GlobalLeaderboardPosition> players, int maxValue, const std::string& unit);

    MainLobby* mainLobby = nullptr;
    Widget* loadingIcon = nullptr;
    ScrollView* content = nullptr;
    Widget* noPlayers = nullptr;
    kit::FatButton* globalTab = nullptr;
    kit::FatButton* arcadeTab = nullptr;
    Image* emblem = nullptr;
    Text* totalPossibleStars = nullptr;
    RowList<GlobalLeaderBoardPosition> globalLeaderBoardPositions;

    GlobalLeaderBoardData globalLeaderBoardData;
    // Marked after a successful reply; while it holds, for 120 seconds, show() uses the stored
    // data.
    TimedCache cache{std::chrono::seconds{120}};
};

} // namespace qorva
