/*
 * Fills one panel from either a tower kind or a built tower. Both forms of showTowerInfo share
 * showKind and showFigures and finish with setState, which switches the pieces for that state.
 * selectedTower is set only for a built tower, and update polls it each frame to move between the
 * buttons and the progress bar.
 */
#include "battle/hud/info_panel.h"

#include "art/models.h"
#include "battle/hud/info_panel_arcane_shards.h"
#include "battle/hud/top_banner.h"
#include "battle/towers/tower.h"

namespace qorva {
namespace {

using enum InfoPanelStates;

constexpr Color AFFORDABLE = Color::bytes(255, 255, 255), TOO_DEAR = Color::bytes(255, 95, 95);

} // namespace

void InfoPanel::clearSelection() {
    selectedTower = nullptr;
    setState(EMPTY);
}

void InfoPanel::showTowerInfo(int towerType) {
    const TowerData& kind = battle.config.towers.at(size_t(towerType));
    // With no selected tower, update returns at once and leaves the menu view alone.
    selectedTower = nullptr;
    showKind(kind);
    showFigures(towerFigures(kind));
    setState(SHOWING_MENU_TOWER);
}

void InfoPanel::showTowerInfo(Tower& tower) {
    selectedTower = &tower;
    showKind(tower.data());
    showFigures(towerFigures(tower));
    // Levels count from zero, so level 0 reads "Level 1".
    subTitleText->setText(fmt::format("Level {}", tower.level + 1));

    const std::optional<int> price = tower.upgradeCost();
    upgradeButton->setActive(price.has_value());
    // Without a further upgrade the button is hidden, so the 0 is not seen.
    upgradeButtonValueText->setText(std::to_string(price.value_or(0)));
    checkUpgradeStatus();
    showSellAmount();
    setState(SHOWING_GAME_TOWER);
}

// Needs a selected tower: showTowerInfo sets it first, and update returns early without one.
void InfoPanel::showSellAmount() { sellButtonValueText->setText(std::to_string(selectedTower->sellAmount())); }

void InfoPanel::showKind(const TowerData& kind) {
    battle.infoPanelArcaneShards->hideInfoPanel();
    titleText->setText(kind.title);
    descriptionText->setText(kind.desc);
    mainImage->sprite = towerPortrait(kind.id);
}

void InfoPanel::showFigures(const std::vector<TowerFigure>& figures) {
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows beyond the figures are hidden, so none left from the previous tower stay visible.
        rows[i].whole->setActive(i < figures.size());
        if (i < figures.size()) {
            rows[i].icon->sprite = iconOf(figures[i].icon);
            rows[i].desc->setText(figures[i].label);
            rows[i].value->setText(figures[i].value);
            fitRow(rows[i]);
        }
    }
}

void InfoPanel::setState(InfoPanelStates state) {
    const bool isWorking = state == UPGRADING_TOWER || state == SELLING_TOWER;
    currentPanelState = state;
    setActive(state != EMPTY);
    subTitleText->setActive(state != SHOWING_MENU_TOWER);
    descriptionText->setActive(!isWorking);
    figureRows->setActive(!isWorking);
    actions->setActive(state == SHOWING_GAME_TOWER);
    upgradeSellSlider->setActive(isWorking);
    upgradeSellBarValueText->setText(state == SELLING_TOWER ? "SELLING" : "UPGRADING");
    cancelSellButton->setActive(state == SELLING_TOWER);
}

void InfoPanel::checkUpgradeStatus() {
    if (!selectedTower)
        return;
    const std::optional<int> price = selectedTower->upgradeCost();
    // Gold equal to the price is enough.
    upgradeButtonValueText->setColor(price && battle.topBanner->gold >= *price ? AFFORDABLE : TOO_DEAR);
}

void InfoPanel::updateKillsDisplay() {
    if (selectedTower)
        showFigures(towerFigures(*selectedTower));
}

void InfoPanel::update() {
    if (!selectedTower)
        return;
    if (selectedTower->isBusy()) {
        // A busy tower that is not upgrading is being sold.
        setState(selectedTower->isUpgrading ? UPGRADING_TOWER : SELLING_TOWER);
        upgradeSellSlider->setValue(selectedTower->workProgress());
    } else if (currentPanelState != SHOWING_GAME_TOWER) {
        // The work has ended, so everything is read again, including the level, figures and next
        // price.
        showTowerInfo(*selectedTower);
    } else {
        // The refund halves once the first wave is out, whenever the tower was shown.
        showSellAmount();
    }
}

} // namespace qorva
