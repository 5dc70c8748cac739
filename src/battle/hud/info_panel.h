#pragma once

#include "battle/battle_scene.h"
#include "battle/hud/tower_figures.h"
#include "engine/ui/text.h"

namespace qorva {

enum class InfoPanelStates { EMPTY, SHOWING_MENU_TOWER, SHOWING_GAME_TOWER, UPGRADING_TOWER, SELLING_TOWER };

/// The panel for one tower: a kind from the build bar, or a built one with its upgrade and sell buttons.
class InfoPanel : public BattlePart {
public:
    static InfoPanel& build(Widget& parent, BattleScene& battle);
    using BattlePart::BattlePart;

    void clearSelection();
    void showTowerInfo(int towerType);
    void showTowerInfo(Tower& tower);

    /// Colours the upgrade's price by whether the gold suffices.
    void checkUpgradeStatus();
    /// Shows the selected tower's figures anew, its kills among them.
    void updateKillsDisplay();
    /// Shows the selected teleport tower's count of enemies sent back anew.
    void updateTeleportsDisplay() { updateKillsDisplay(); }
    /// Every frame of the battle: follows the selected tower's upgrade or sale.
    void update();

    Button *upgradeButton = nullptr, *sellButton = nullptr;

private:
    struct Row {
        Widget* whole = nullptr;
        Image* icon = nullptr;
        Text *desc = nullptr, *value = nullptr;
    };

    void showKind(const TowerData& kind);
    void showFigures(const std::vector<TowerFigure>& figures);
    void showSellAmount();
    static void fitRow(const Row& row);
    /// Shows the pieces that belong to a state, and hides the rest.
    void setState(InfoPanelStates state);

    void addHeader();
    void addFigures();
    void addActions();
    void addProgress();
    static Sprite iconOf(InfoPanelIcons icon);

    InfoPanelStates currentPanelState = InfoPanelStates::EMPTY;
    Handle<Tower> selectedTower;

    Image* mainImage = nullptr;
    Text *titleText = nullptr, *subTitleText = nullptr, *descriptionText = nullptr;
    Widget *figureRows = nullptr, *actions = nullptr;
    std::array<Row, MOST_TOWER_FIGURES> rows;
    Text *upgradeButtonValueText = nullptr, *sellButtonValueText = nullptr, *upgradeSellBarValueText = nullptr;
    ProgressBar* upgradeSellSlider = nullptr;
    Button* cancelSellButton = nullptr;
};

} // namespace qorva
