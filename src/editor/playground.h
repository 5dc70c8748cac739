#pragma once

#include "editor/player_map_listing.h"
#include "lobby/main_lobby.h"
#include "lobby/row_list.h"

namespace qorva {

class AdditionalOptionsPanel;

/// The lobby's list of the player's own maps.
class Playground : public PlayerMapScreen {
public:
    static Playground& build(MainLobby& lobby);

    void show() override;

    void onEditMap(const PlayerMap& map);
    void onPlayMap(const PlayerMap& map);
    void onOpenAdditionalOptions(const PlayerMap& map);
    void onDeleteMapShowModal(const PlayerMap& map);
    void onSubmitMapShowModal(const PlayerMap& map);
    MainLobby* mainLobby = nullptr;

private:
    void onUpdate() override { showFrontDialogOnly(); }
    void showFrontDialogOnly();
    void loadPlayerMaps();
    void onPlayerMapsLoaded(const std::string& text);
    void onPlayerMapsLoaded400();

    void onCreateNewMap();
    /// Leaves for the battle's scene, to edit `edited` (a new map without one) or to test the map with `testedId`.
    void enterPlayground(std::optional<PlayerMap> edited, int testedId);

    void onDeleteMap(int mapId);
    void onDeleteMapResponse(const std::string& text);
    void onDeleteMap400();
    void onSubmitMap(int mapId);
    void onSubmitMapResponse(const std::string& text);
    void onSubmitMap400();

    ScrollView* listing = nullptr;
    RowList<PlayerMapListing> playerMaps;
    Widget* noPlayerMapsFound = nullptr;
    Widget* loadingIcon = nullptr;
    AdditionalOptionsPanel* additionalOptionsPanel = nullptr;
    ModalMessage* deleteModal = nullptr;
};

} // namespace qorva
