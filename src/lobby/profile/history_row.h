#pragma once

#include "core/records/profile.h"
#include "lobby/row_parts.h"

namespace qorva {

class MainLobby;

/// One finished tournament in a player's history; a tap opens its page.
class HistoryRow : public Component {
public:
    static HistoryRow& build(Widget& list, MainLobby& lobby);

    /// Throws when the map or its difficulty does not fit.
    void update(const GameHistoryData& game);

private:
    void onTapHistoryItem();

    MainLobby* mainLobby = nullptr;
    RowBackground background;
    MapPreview mapImage;
    DifficultyTag difficulty;
    Text *description = nullptr, *date = nullptr, *entries = nullptr, *rank = nullptr, *waves = nullptr;
    PrizeStrip prizes;
    int tournId = 0;
};

} // namespace qorva
