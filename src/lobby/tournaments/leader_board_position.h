#pragma once

#include "lobby/row_parts.h"

namespace qorva {

class MainLobby;

/// One score on a tournament's page.
class LeaderBoardPosition : public Component {
public:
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
