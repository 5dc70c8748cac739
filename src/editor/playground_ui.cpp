/*
 * Runs the map editor on the battle scene's camera, map and dialogs. onStart installs a new or
 * saved map and prepares the scene; after that onUpdate turns touches into painting, panning or
 * pinching. Painting goes through the editing object, then the paths are worked out again and the
 * test button shows whether there are unsaved changes. The paused flag keeps touches off the map
 * while the settings or help panel is open.
 */
#include "editor/playground_ui.h"

#include "battle/camera_rig.h"
#include "battle/hud/game_load_screen.h"
#include "battle/map/background_manager.h"
#include "battle/playable_config.h"
#include "core/data_manager.h"
#include "core/helper.h"
#include "core/modal_message.h"
#include "editor/editor_config.h"
#include "editor/settings_panel.h"

namespace qorva {
namespace {

constexpr float UNTESTABLE_OPACITY = 0.5f;

} // namespace

void PlaygroundUI::onStart() {
    battle.gameLoadScreen->setActive(true);
    platform().keepFullScreen();
    // Checked before the camera and map manager read the configuration. A damaged map stops here,
    // with paused not cleared and a dialog whose button leads back to the lobby.
    if (!installMap()) {
        battle.modalMessage->show("Error", "This map is damaged and cannot be opened.", "OK",
                                  handler(&PlaygroundUI::backToLobby));
        return;
    }
    battle.play(GameAudio::BG_MUSIC);
    battle.play(GameAudio::INTRO_SOUND);
    battle.cameraRig->initializeVariables(battle.config);
    battle.mapManager->init(battle.config);
    refreshPaths();
    battle.backgroundManager->init();
    battle.cameraRig->panCameraCloserToMap(CameraRig::calculateEndYPos(battle.config.gridHeight), 0);
    battle.gameLoadScreen->gameLoaded();
    paused = false;
}

bool PlaygroundUI::installMap() {
    const std::optional<PlayerMap>& map = dataStore().playerMap;
    if (!map) {
        battle.config = initializeConfigUsingDefaults();
        // A new map counts as changed from the start, as nothing of it has been saved.
        onChangesMade();
        return true;
    }
    battle.config = initializeConfigUsingPlayerMap(*map);
    mapId = map->id;
    settingsPanel->settings = MapSettings::of(*map);
    mapNameInput->setText(map->description);
    // Reports whether the grid can be used; the caller must not go on with the configuration when
    // this is false.
    return hasSoundGrid(battle.config);
}

void PlaygroundUI::onLobbyLoadScreenDoneFading() { battle.gameLoadScreen->setActive(false); }

void PlaygroundUI::onUpdate() {
    const std::vector<Touch>& fingers = touches();
    // Runs even while paused, so a finger put down on a panel's button is still known to have
    // begun on a control after the panel closes. Only the Began phase sets the flag, so a stroke
    // that starts on the map keeps painting when it slides over a button.
    for (const Touch& touch : fingers)
        if (touch.phase == TouchPhase::Began)
            touchBeganOnControl = widgetAt(engine().scene().canvas, touch.position) != nullptr;
    if (paused)
        return;
    if (fingers.size() == 1 && !touchBeganOnControl)
        handleOneFinger(fingers[0]);
    else if (fingers.size() == 2)
        battle.cameraRig->pinch(fingers[0], fingers[1]);
}

void PlaygroundUI::handleOneFinger(const Touch& touch) {
    CameraRig& rig = *battle.cameraRig;
    const std::optional<Vec3> point = rig.followFinger(touch);
    // Lifting the finger also drops the tool, so one press of a build button serves one stroke and
    // the next finger pans.
    if (touch.phase == TouchPhase::Ended) {
        editing.endStroke();
        rig.liftFinger();
        buildMode.reset();
        showTool();
    } else if (point && touch.phase != TouchPhase::Began && buildMode) {
        paint(Helper::getColRowFromWorldPoint(*point));
        const float topYPosOfBuildButtons = toolBar->screenRect().max.y;
        rig.scrollAtEdges(touch, *point, topYPosOfBuildButtons);
    } else if (point && touch.phase != TouchPhase::Began) {
        rig.pan(touch, *point);
    }
}

void PlaygroundUI::paint(GridPosition cell) {
    // The tool's number is the index, so this order must match Tool: 0 adds ground, 1 erases, 2
    // adds a spawn and 3 a goal. The caller has checked that a tool is chosen, as value() throws
    // without one.
    constexpr std::array OPERATIONS{&MapEditing::addGroundTileIfAllowed, &MapEditing::eraseTile,
                                    &MapEditing::addSpawnTileIfAllowed, &MapEditing::addGoalTileIfAllowed};
    if ((editing.*OPERATIONS[size_t(buildMode.value())])(cell))
        onChangesMade();
    // On every frame of the stroke, changed or not.
    refreshPaths();
}

void PlaygroundUI::refreshPaths() {
    // The flags are cleared first so that results from before the change do not carry over into
    // the new paths.
    battle.mapManager->clearCanReachExitFlags();
    battle.mapManager->updateGridPaths();
}

void PlaygroundUI::onBuildButtonPressed(Tool tool) {
    click();
    editing.endStroke();
    buildMode = tool;
    showTool();
}

void PlaygroundUI::onUndoButtonPressed() {
    editing.undoLastAction();
    editing.endStroke();
    refreshPaths();
    // An undo counts as one more change and does not take one back: an edit followed by its undo
    // raises changesMade by 2.
    onChangesMade();
}

void PlaygroundUI::onChangesMade() {
    ++changesMade;
    showUnsavedState();
}

void PlaygroundUI::showUnsavedState() { testButton->alpha = hasUnsavedChanges() ? UNTESTABLE_OPACITY : 1; }

void PlaygroundUI::showNotice(const std::string& title, const std::string& message) {
    battle.modalMessage->show(title, message, "OK", handler(&PlaygroundUI::closeModal));
}

void PlaygroundUI::closeModal() {
    click();
    battle.modalMessage->hide();
}

void PlaygroundUI::onSettingsButtonPressed() {
    click();
    // Without this, a finger on the open panel could go on to paint or move the map behind it. The
    // close handler has to clear it again.
    paused = true;
    settingsPanel->show();
}

void PlaygroundUI::onSettingsCloseButtonPressed() {
    click();
    paused = false;
    settingsPanel->hide();
}

void PlaygroundUI::onHelpButtonPressed() {
    click();
    paused = true;
    helpPanel->setActive(true);
    helpList->setPosition(0);
}

void PlaygroundUI::onHelpCloseButtonPressed() {
    click();
    paused = false;
    helpPanel->setActive(false);
}

} // namespace qorva
