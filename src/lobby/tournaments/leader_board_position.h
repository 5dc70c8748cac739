#pragma once

#include "lobby/row_parts.h"

namespace qorva {

class MainLobby;

/// One score on a tournament's page.
class LeaderBoardPosition : public Component {
public:
    /// The columns at the row's right end, which the page's titles stand over.
    static constexpr float PRIZES_WIDTH = 450, SCORE_WIDTH = 180;

    static LeaderBoardPosition& build(Widget& list, MainLobby& lobby);

    /// `position` counts from 0.
    void populateData(int position, const TournamentScore& tournamentScore);

private:
    void onTapLeaderboardPosition();

    MainLobby* mainLobby = nullptr;
    RowBackground background;
    PlaceMark place;
    Text* levelValue = nullptr;
    Text* usernameValue = nullptr;
    Text* scoreValue = nullptr;
    PrizeStrip prizes;
    int userId = 0;
};

} // namespace qorva
