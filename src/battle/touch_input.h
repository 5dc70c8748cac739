#pragma once

#include "battle/battle_scene.h"

namespace qorva {

namespace Modes {
enum : int {
    IDLE,
    /// A build button is held.
    SELECTED_TOWER,
    PLACING_TOWER,
    LOCKED_INPUT,
    /// The touch began on a panel.
    UI_BUTTON_DOWN,
    // The editor's tools.
    BUILD = 4,
    ERASE,
    SPAWN,
    GOAL
};
}

/// Turns the player's fingers into building, selecting and moving the view.
class TouchInput {
public:
    explicit TouchInput(BattleScene& scene) : battle(scene) {}

    void handleTouchEvents();
    void touchedTowerButton(int towerId);
    /// Drops whatever the fingers were doing.
    void interrupt();

    int currentMode = Modes::IDLE;

private:
    void onUIButtonDown();
    void switchMode(int mode);
    bool isGuided() const;
    bool isGuidedStep(int step) const;
    bool beginsOnPanel(const Touch& touch) const;

    void handleOneFinger(const Touch& touch);
    void fingerMoved(const Touch& touch, Vec3 point);
    void tapMap(const Touch& touch, GridPosition cell);
    bool acceptsTowerTap(GridPosition cell);

    Vec3 previewPositionFor(Vec3 point) const;
    bool canBuildAt(GridPosition cell) const;
    void movePreview(Vec3 point);
    void dropTower();

    BattleScene& battle;
};

} // namespace qorva
