/*
 * Runs the build bar: it makes a button for each tower on offer, recolours them as the gold
 * changes, and passes a press on. A press goes from the button to the menu, which notes the
 * selection and hands the tower to the touch input.
 */
#include "battle/hud/tower_selection_menu.h"

#include "battle/main_manager.h"

namespace qorva {

// The id doubles as the index into the configured towers, so the two must agree. The price is that
// of the first level.
TowerSelectionButton::TowerSelectionButton(BattleScene& scene, int towerId)
    : BattlePart(scene), id(towerId), cost(scene.config.towers[size_t(towerId)].cost[0]) {}

void TowerSelectionButton::updateRedGreenStatus(int currentGold) {
    affordable = currentGold >= cost;
    showAffordable();
}

void TowerSelectionButton::onTouchDown() {
    // While the guide leads, a press counts only for the pellet tower at the build step.
    if (battle.mainManager->inTutorial == TutorialPhase::GUIDED &&
        (battle.gameTutorial->step() != BattleTutorial::BUILD_STEP || id != Towers::PELLET_TOWER))
        return;
    battle.towerSelectionMenu->towerButtonPressed(id);
    battle.play(GameAudio::BUTTON_PRESS);
}

void TowerSelectionMenu::init(int currentGold) {
    for (const TowerData& tower : battle.config.towers)
        if (!tower.title.empty())
            availableTowers.push_back(&TowerSelectionButton::build(widget(), battle, tower.id));
    updateRedGreenStatus(currentGold);
    setActive(!availableTowers.empty());
}

void TowerSelectionMenu::towerButtonPressed(int towerId) {
    currentSelection = towerId;
    battle.mainManager->touchInput.touchedTowerButton(towerId);
}

void TowerSelectionMenu::updateRedGreenStatus(int currentGold) {
    for (TowerSelectionButton* button : availableTowers)
        button->updateRedGreenStatus(currentGold);
}

} // namespace qorva
