#pragma once

#include "core/records/profile.h"
#include "lobby/row_parts.h"

namespace qorva {

class MainLobby;

/// One player on the global leaderboard.
class GlobalLeaderBoardPosition : public Component {
public:
    static GlobalLeaderBoardPosition& build(Widget& list, MainLobby& lobby);

    /// The meter is full at `maxValue`. Without a unit, the count is experience and is not written out.
    void setValues(int pos, int maxValue, const GlobalLeaderboardPosition& data, const std::string& totalCountUnit);

private:
    void onTapLeaderboardPosition();

    MainLobby* mainLobby = nullptr;
    RowBackground background;
    PlaceMark position;
    Text* level = nullptr;
    Text* username = nullptr;
    ProgressBar* expMeter = nullptr;
    Image* meterIcon = nullptr;
    Text* totalCountText = nullptr;
    int userId = 0;
};

} // namespace qorva
