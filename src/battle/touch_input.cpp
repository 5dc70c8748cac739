/*
 * Reads the current touches and drives a small state machine, currentMode, that decides whether a
 * finger builds, selects, pans or is ignored. A build button moves it from IDLE to SELECTED_TOWER,
 * dragging above the menu moves it on to PLACING_TOWER, and lifting the finger returns it to IDLE,
 * where the mode just left picks between a drop and a tap. The camera rig turns a finger into a
 * map point and tells a pan from a tap. While the tutorial is guiding, panning and pinching are
 * off, and drops and tower taps are limited to its chosen cells.
 */
#include "battle/touch_input.h"

#include "battle/camera_rig.h"
#include "battle/hud/info_panel.h"
#include "battle/hud/no_blocking.h"
#include "battle/hud/top_banner.h"
#include "battle/hud/tower_selection_menu.h"
#include "battle/main_manager.h"
#include "battle/map/map_manager.h"
#include "battle/towers/tower_manager.h"
#include "core/helper.h"

namespace qorva {
namespace {

/// The gap that the guide asks the player to fill, and the tower it asks them to select.
constexpr GridPosition TUTORIAL_GAP{9, 6}, TUTORIAL_TOWER{10, 3};
constexpr float DEGREES_PER_PREVIEW_CELL = 30;

bool IsPointerOverUIObject(const Touch& touch) { return widgetAt(engine().scene().canvas, touch.position) != nullptr; }

} // namespace

bool TouchInput::isGuided() const { return battle.mainManager->inTutorial == TutorialPhase::GUIDED; }

bool TouchInput::isGuidedStep(int step) const { return isGuided() && battle.gameTutorial->step() == step; }

void TouchInput::switchMode(int mode) {
    // Leaving PLACING_TOWER this way abandons the tower being dragged, so that no preview stays
    // behind. A drag that ends normally must not pass through here before dropTower has decided.
    if (std::exchange(currentMode, mode) == Modes::PLACING_TOWER)
        battle.towerManager->cancelPlacement();
}

void TouchInput::interrupt() {
    switchMode(Modes::IDLE);
    battle.cameraRig->liftFinger();
}

void TouchInput::onUIButtonDown() { switchMode(Modes::UI_BUTTON_DOWN); }

void TouchInput::touchedTowerButton(int towerId) {
    if (currentMode != Modes::IDLE)
        return;
    currentMode = Modes::SELECTED_TOWER;
    battle.mainManager->deselectTower();
    battle.infoPanel->showTowerInfo(towerId);
}

bool TouchInput::beginsOnPanel(const Touch& touch) const {
    if (touch.phase != TouchPhase::Began || Input::isPinchFinger(touch.finger))
        return false;
    const Widget* hit = widgetAt(engine().scene().canvas, touch.position);
    return hit && hit->isWithin(*battle.hud);
}

void TouchInput::handleTouchEvents() {
    const std::vector<Touch>& fingers = touches();
    // A held build button is left out: a touch that began on the panel would otherwise turn
    // SELECTED_TOWER into UI_BUTTON_DOWN, and the drag could not start.
    for (const Touch& touch : fingers)
        if (currentMode != Modes::SELECTED_TOWER && beginsOnPanel(touch))
            onUIButtonDown();

    // A successful pinch ends what one finger was doing, including a placement. Three or more
    // fingers get no further than the panel check.
    if (fingers.size() == 1)
        handleOneFinger(fingers[0]);
    else if (fingers.size() == 2 && !isGuided() && battle.cameraRig->pinch(fingers[0], fingers[1]))
        switchMode(Modes::IDLE);
}

void TouchInput::handleOneFinger(const Touch& touch) {
    CameraRig& rig = *battle.cameraRig;
    // A touch that began while the battle stood still is the press of a menu's button.
    if (touch.phase != TouchPhase::Began && !rig.isFollowingFinger())
        return;
    // The rig has to see the Began touch as well, because later phases are dropped unless it is
    // already following a finger.
    const std::optional<Vec3> point = rig.followFinger(touch);
    if (!point || touch.phase == TouchPhase::Began)
        return;
    if (touch.phase != TouchPhase::Ended) {
        fingerMoved(touch, *point);
        return;
    }
    const bool wasPan = rig.liftFinger();
    // Reset before acting, and without switchMode, which would cancel the very tower that
    // dropTower is about to place. For SELECTED_TOWER and UI_BUTTON_DOWN the reset is all that a
    // release does.
    const int mode = std::exchange(currentMode, Modes::IDLE);
    if (mode == Modes::PLACING_TOWER)
        dropTower();
    else if (mode == Modes::IDLE && !wasPan)
        tapMap(touch, Helper::getColRowFromWorldPoint(*point));
}

void TouchInput::fingerMoved(const Touch& touch, Vec3 point) {
    // Until the finger rises above this edge, a held build button creates no tower, so a plain
    // press does no more than show the tower's info.
    const float topYPosOfTowerButtons = battle.towerSelectionMenu->top();
    if (currentMode == Modes::PLACING_TOWER) {
        movePreview(point);
        if (!isGuided())
            battle.cameraRig->scrollAtEdges(touch, point, topYPosOfTowerButtons);
    } else if (currentMode == Modes::SELECTED_TOWER && touch.position.y > topYPosOfTowerButtons) {
        battle.towerManager->placeNewTower(battle.towerSelectionMenu->currentSelection, previewPositionFor(point));
        currentMode = Modes::PLACING_TOWER;
        movePreview(point);
    } else if (currentMode == Modes::IDLE && !isGuided()) {
        battle.cameraRig->pan(touch, point);
    }
}

void TouchInput::tapMap(const Touch& touch, GridPosition cell) {
    if (acceptsTowerTap(cell)) {
        battle.mainManager->selectTowerAt(cell);
        battle.playVaried(GameAudio::EMPTY_CLICK);
    } else if (!isGuidedStep(BattleTutorial::UPGRADE_STEP) && !IsPointerOverUIObject(touch)) {
        battle.mainManager->deselectTower();
    }
}

// Has a side effect: when the guide is waiting for this tower, the tap also moves the tutorial on.
// Call it once per tap.
bool TouchInput::acceptsTowerTap(GridPosition cell) {
    if (!battle.mapManager->isTowerAtThisColRow(cell.col, cell.row))
        return false;
    if (!isGuided())
        return true;
    const bool isAskedFor = isGuidedStep(BattleTutorial::SELECT_STEP) &&
                            CellArea::footprint(TUTORIAL_TOWER.col, TUTORIAL_TOWER.row).contains(cell.col, cell.row);
    if (isAskedFor)
        battle.gameTutorial->gameExplain12();
    return isAskedFor;
}

// Up and to the left, where the finger does not hide it.
Vec3 TouchInput::previewPositionFor(Vec3 point) const {
    // The offset grows with the field of view: 60 degrees give 2 cells, 61 give 3. With an offset
    // of 2, a finger at x 10.4, z 5.7 puts the preview at x 8, z 7.
    const float offset = std::ceil(battle.cameraRig->camera().fieldOfView / DEGREES_PER_PREVIEW_CELL);
    return {std::floor(point.x - offset), 0, std::floor(point.z + offset)};
}

bool TouchInput::canBuildAt(GridPosition cell) const {
    return battle.topBanner->gold >= battle.towerManager->getCurrentTowerCost() &&
           battle.mapManager->isColRowSectionEmpty(cell.col, cell.row);
}

void TouchInput::movePreview(Vec3 point) {
    const Vec3 target = previewPositionFor(point);
    battle.towerManager->updateTowerPlacementPosition(target, canBuildAt(Helper::getColRowFromWorldPoint(target)));
}

void TouchInput::dropTower() {
    // Judged by where the preview is heading, not by the finger, which is some cells away from it.
    const GridPosition cell = Helper::getColRowFromWorldPoint(battle.towerManager->destination);
    if (canBuildAt(cell) && (!isGuided() || cell == TUTORIAL_GAP)) {
        // Tried after the other checks because success already puts the tower on the map. A
        // refusal shows the notice and then falls through to the sound and the cancellation below.
        if (battle.mapManager->addTowerUnlessBlocking(cell.col, cell.row)) {
            battle.mainManager->buyPlacedTower(cell);
            return;
        }
        battle.noBlocking->show();
    }
    battle.play(GameAudio::BLOCKING);
    battle.towerManager->cancelPlacement();
}

} // namespace qorva
