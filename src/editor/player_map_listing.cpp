#include "editor/player_map_listing.h"

namespace qorva {

void PlayerMapListing::populateData(const PlayerMap& map) {
    playerMap = map;
    mapTitleText->setText(map.description);
    lastUpdatedText->setText("Last Updated: " + map.last_updated);

    // A damaged map keeps its row, without a picture, so that it can still be deleted.
    mapImage.hide();
    tryToShow([&] {
        difficulty.show(map.map_difficulty);
        mapImage.show(map.grid_width, map.grid_height, map.map_data, map.start_positions, map.end_positions);
    });
}

} // namespace qorva
