/*
 * Ties a row's widgets to a copy of the map they show.
 */
#pragma once

#include "core/records/player_map.h"
#include "lobby/row_parts.h"

namespace qorva {

class Playground;

/// One map's row in the list.
class PlayerMapListing : public Component {
public:
    static PlayerMapListing& build(Widget& parent, Playground& playground);

    void populateData(const PlayerMap& map);

private:
    // The row's buttons read this when pressed, so refilling the row also changes the map they act
    // on.
    PlayerMap playerMap;
    MapPreview mapImage;
    DifficultyTag difficulty;
    Text* mapTitleText = nullptr;
    Text* lastUpdatedText = nullptr;
};

} // namespace qorva
