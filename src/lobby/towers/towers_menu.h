#pragma once

#include "lobby/relics/relic.h"
#include "lobby/towers/tower_rules.h"

namespace qorva {

class BonusStat;
class MainLobby;
class RelicSelector;

/// One tower kind at a time: its level, its relic slots and the bonuses they add up to.
class TowersMenu : public Component {
public:
    static TowersMenu& build(Widget& parent, MainLobby& lobby);

    void show();

    /// Swaps a slot's card for what the data store now has there, if that tower is on show.
    void animateSlot(int tower, int pos);
    bool isBusy() const;
    /// For when the power-ups may have changed while the menu lay under another page.
    void refreshBonusStats();

    /// What the tutorial points at.
    Widget *towerLevelContainer = nullptr, *bonusStatsTitle = nullptr;

private:
    void layOutTower(Widget& panel);
    void layOutLevel(Widget& panel);
    void layOutSlots(Widget& panel);
    void layOutBonusStats(Widget& panel);
    void layOutUpgradeDialog();

    void onTowerAndRelicDataLoaded(const std::string& body);
    void onTowerAndRelicData400();
    void renderPage();

    const TowerDetails& tower() const;
    TowerProgress progress() const;
    void displayTowerInfo();
    void displayTowerMainDetails();
    void displayExperience(float earned, int span);
    void displayRelics();
    void setRelicDetails(int pos);
    void updateBonusStats();
    void showBonusStatsTooltip();
    void closeModal();

    void onViewNextTower() { viewNeighbour(1); }
    void onViewPrevTower() { viewNeighbour(-1); }
    void viewNeighbour(int direction);
    void stepToTower(int direction);
    void openRelicSelectorMenu(int pos);
    Routine AnimateSlot(int pos);

    void onClickUpgradeTowerButton();
    void hideTowerUpgradeModal();
    void doTowerUpgrade();
    void onUpgradeTowerLoaded(const std::string& body);
    void onUpgradeTower400();
    void setUpgradePending(bool pending);
    Routine AnimateTowerLevelUp(int earned, int span);

    MainLobby* mainLobby = nullptr;
    Widget* loadingIcon = nullptr;
    int currentTowerId = Towers::PELLET_TOWER;
    RoutineHandle levelUpRoutine;
    std::array<RoutineHandle, RELIC_SLOTS> slotRoutines;

    Widget* content = nullptr;
    Image* towerImage = nullptr;
    Text *towerName = nullptr, *description = nullptr, *levelText = nullptr, *expText = nullptr;
    ProgressBar* expBar = nullptr;
    Button* upgradeButton = nullptr;
    Text *upgradeLabel = nullptr, *upgradeCost = nullptr;
    std::array<Relic*, RELIC_SLOTS> allRelics{};
    std::vector<BonusStat*> bonusStats;
    Widget* noBonusStatsMessage = nullptr;
    RelicSelector* relicSelector = nullptr;

    Widget* upgradeDialog = nullptr;
    Image* upgradePicture = nullptr;
    Text *questionText = nullptr, *explanationText = nullptr, *costText = nullptr;
    std::vector<Button*> dialogButtons;
    Widget* upgradeSpinner = nullptr;
};

} // namespace qorva
