#pragma once

#include "battle/towers/projectile.h"

namespace qorva {

/// Keeps the battle's towers and their shots, and shows the tower being placed and the range of the selected one.
class TowerManager : public BattlePart {
public:
    static TowerManager& build(Object& world, BattleScene& battle);
    using BattlePart::BattlePart;

    /// Puts the configuration's towers in kind order, with an untitled record for each kind it lacks.
    void init();

    /// Starts the preview of a tower; (x, z) is its reference cell.
    void placeNewTower(int towerType, Vec3 position);
    void updateTowerPlacementPosition(Vec3 position, bool isEmpty);
    /// Builds the previewed tower at `destination`. The caller marks the map's cells and pays.
    void placeTowerAtCurrentPosition();
    void cancelPlacement();
    int getCurrentTowerCost() const;

    /// Shows the range of the tower on a cell; throws when there is none.
    Tower& selectLocation(int col, int row);
    void unselectLocation();

    /// Each sale that is started makes the next one slower.
    void sellTower(Tower& tower);
    void cancelSellTower(Tower& tower);
    void towerDoneUpgrading(Tower& tower);
    void towerDoneSelling(Tower& tower, int sellAmount);
    void refreshSurgeInArea(int col, int row, int radius);

    void executeTowers();
    void fire(const Launch& shot) { projectiles.push_back(&Projectile::launch(battle, shot)); }
    void moveProjectiles();
    /// The tower is null when it has been sold since it fired.
    void creditKills(Tower* tower, int kills);

    /// In order of building.
    const std::vector<Tower*>& towers() const { return towers_; }
    int getTotalShotsFired() const;
    int getTotalCreepsKilled() const;
    int getTowersBuilt() const { return towersBuilt; }
    int getTowersSold() const { return towersSold; }

    int currentTowerType = Towers::NONE;
    /// Where the preview is gliding to.
    Vec3 destination{0};

private:
    Tower* towerOn(int col, int row) const;
    void showRange(const Tower& tower);
    void movePreviewTo(Vec3 position);
    void endPreview();
    Routine GoToDestination();
    Routine ScaleTowerRadius(int radius);

    std::vector<Tower*> towers_;
    std::vector<Projectile*> projectiles;
    Handle<Tower> preview, currentTower;
    MeshRenderer* placementCube = nullptr;
    Object* towerRadius = nullptr;
    RoutineHandle goToDestinationRoutine, scaleRoutine;

    float currentSellTime = 0;
    int soldTowersShotsFired = 0, soldTowersCreepsKilled = 0;
    int towersBuilt = 0, towersSold = 0;
};

} // namespace qorva
