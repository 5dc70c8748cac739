/*
 * Keeps its own copy of the map it was opened for and hands that copy to the playground's
 * confirmation dialogs. It stays open behind them until the playground closes it.
 */
#include "editor/additional_options_panel.h"

#include "editor/playground.h"

namespace qorva {

void AdditionalOptionsPanel::show(const PlayerMap& map) {
    playerMap = map;
    title->setText(map.description);
    setActive(true);
}

void AdditionalOptionsPanel::onClose(bool playSound) {
    // The playground passes false when a server reply closes the panel, since no button was
    // pressed then.
    if (playSound)
        playground->mainLobby->click();
    setActive(false);
}

void AdditionalOptionsPanel::onDeleteMapButtonPressed() {
    playground->mainLobby->click();
    playground->onDeleteMapShowModal(playerMap);
}

void AdditionalOptionsPanel::onSubmitMapButtonPressed() {
    playground->mainLobby->click();
    if (playerMap.is_valid_map)
        playground->onSubmitMapShowModal(playerMap);
    else
        playground->mainLobby->showNotice("Oh No :(",
                                          "This map is not valid and needs fixing before it can be submitted.");
}

} // namespace qorva
