#pragma once

#include "battle/battle_scene.h"
#include "engine/ui/text.h"

namespace qorva {

/// One kind of tower in the build bar, with its price in green or red.
class TowerSelectionButton : public BattlePart {
public:
    static TowerSelectionButton& build(Widget& bar, BattleScene& battle, int towerId);
    TowerSelectionButton(BattleScene& scene, int towerId);

    void updateRedGreenStatus(int currentGold);
    bool canBuyTower() const { return affordable; }

private:
    void onTouchDown();
    void showAffordable();

    const int id, cost;
    bool affordable = true;
    Shape* priceTag = nullptr;
    Image* towerIcon = nullptr;
};

/// The build bar, out of which towers are dragged onto the map.
class TowerSelectionMenu : public BattlePart {
public:
    static TowerSelectionMenu& build(Widget& parent, BattleScene& battle);
    using BattlePart::BattlePart;

    void init(int currentGold);
    void towerButtonPressed(int towerId);
    void updateRedGreenStatus(int currentGold);

    /// The height on the screen above which a held button becomes a tower.
    float top() const { return widget().screenRect().max.y; }

    /// In the bar's order.
    std::vector<TowerSelectionButton*> availableTowers;
    int currentSelection = Towers::NONE;
};

} // namespace qorva
