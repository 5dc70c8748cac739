#include "editor/additional_options_panel.h"

#include "editor/playground.h"

namespace qorva {

void AdditionalOptionsPanel::show(const PlayerMap& map) {
    playerMap = map;
    title->setText(map.description);
    setActive(true);
    onUpdate();
}

void AdditionalOptionsPanel::onClose(bool playSound) {
    if (playSound)
        playground->mainLobby->click();
    setActive(false);
}

// A dialog in front takes the panel's place, dimming the page once as any overlay does, and the panel comes back when
// it closes: of a smaller dialog, the panel's rim would show around it.
void AdditionalOptionsPanel::onUpdate() { widget().alpha = playground->asksAboutAMap() ? 0.f : 1.f; }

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
