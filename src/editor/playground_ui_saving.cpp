/*
 * Sends the edited map and its rules to the server, and lets the player leave for a test game or
 * the lobby according to what has been saved. A save runs from the dialog through doActualSave to
 * the server, and success and refusal both end in onSaveMapResponse. The change count is noted
 * when the request leaves and becomes the saved count only when the reply is good. Testing and
 * quitting compare the two counts before they go on.
 */
#include "battle/hud/game_load_screen.h"
#include "core/data_manager.h"
#include "core/modal_message.h"
#include "core/scenes.h"
#include "core/server_comm.h"
#include "editor/playground_ui.h"
#include "editor/settings_panel.h"
#include "engine/scene/tween.h"

#include <sstream>

// Saving a map, and the two ways out of the editor that depend on it.
namespace qorva {
namespace {

constexpr float NOTICE_FADE = 0.2f, NOTICE_STAY = 3;
constexpr int FIRST_SPAWN_CODE = 10, EXIT_CODE = 3;

std::string joined(const std::vector<int>& numbers) { return fmt::to_string(fmt::join(numbers, ",")); }

/// Gives each of the cells, in order, its code, counting up from `firstCode` by `step`.
std::string withCodes(const std::string& mapString, const std::vector<GridPosition>& cells, int gridHeight,
                      int gridWidth, int firstCode, int step) {
    std::vector<std::string> codes;
    std::istringstream text{mapString};
    // Splits at the commas, so the result has one entry per cell in the order of the string.
    for (std::string code; std::getline(text, code, ',');)
        codes.push_back(code);
    int code = firstCode;
    for (const GridPosition cell : cells) {
        // The string starts with the highest row, while row 0 is the last one in it. On a grid 5
        // wide and 4 high, column 2 of row 1 is entry 2 + 5 * (4 - 1 - 1) = 12. A cell beyond the
        // string makes at() throw, and a cell listed twice keeps its later code.
        codes.at(size_t(cell.col + gridWidth * (gridHeight - 1 - cell.row))) = std::to_string(code);
        code += step;
    }
    return fmt::to_string(fmt::join(codes, ","));
}

} // namespace

std::string PlaygroundUI::updateMapWithStartPositions(const std::string& mapString,
                                                      const std::vector<GridPosition>& startPositions, int gridHeight,
                                                      int gridWidth) {
    return withCodes(mapString, startPositions, gridHeight, gridWidth, FIRST_SPAWN_CODE, 1);
}

std::string PlaygroundUI::updateMapWithEndPositions(const std::string& mapString,
                                                    const std::vector<GridPosition>& endPositions, int gridHeight,
                                                    int gridWidth) {
    return withCodes(mapString, endPositions, gridHeight, gridWidth, EXIT_CODE, 0);
}

bool PlaygroundUI::hasSpawnAndExit() const {
    return !battle.config.startPositions.empty() && !battle.config.endPositions.empty();
}

void PlaygroundUI::onSaveButtonPressed() {
    click();
    savePanel->setActive(true);
    if (mapNameInput->text().empty())
        mapNameInput->focus();
    // Called by hand because the text has not changed: the button must still be set for a name
    // left from before and for a save that is still out.
    onMapNameChanged();
}

// A name of blanks alone counts as none, since the server would refuse it.
void PlaygroundUI::onMapNameChanged() {
    const bool named = mapNameInput->text().find_first_not_of(' ') != std::string::npos;
    // Disabling the button during a save keeps a second request from starting before the first is
    // answered.
    saveButton->setInteractable(named && !changesBeingSaved);
}

void PlaygroundUI::onSaveCancelButtonPressed() {
    click();
    savePanel->setActive(false);
}

void PlaygroundUI::doActualSave() {
    // The button's state stands for both conditions, a usable name and no save under way, and
    // covers the text field's submit as well.
    if (!saveButton->interactable())
        return;
    click();
    // Must be set before onMapNameChanged, which reads it to disable the button.
    changesBeingSaved = changesMade;
    onMapNameChanged();
    battle.loadingIcon->setActive(true);

    const Config& config = battle.config;
    // Spawns are written first and exits over them, so a cell in both lists ends up as an exit.
    const std::string mapData =
        updateMapWithEndPositions(updateMapWithStartPositions(editing.generateMapString(), config.startPositions,
                                                              config.gridHeight, config.gridWidth),
                                  config.endPositions, config.gridHeight, config.gridWidth);
    const MapSettings& rules = settingsPanel->settings;
    // The id is -1 for the first save and the server's own after that. A map without a spawn, an
    // exit or an open path can still be saved; isValidMap just tells the server so.
    const MapUpload upload{.mapId = mapId,
                           .mapName = mapNameInput->text(),
                           .mapData = mapData,
                           .numWaves = rules.numberOfWaves,
                           .difficulty = rules.enemyDifficulty,
                           .mapDifficulty = rules.mapDifficulty,
                           .initialGold = rules.initialGold,
                           .initialTime = rules.timeBeforeFirstWave,
                           .initialSellTime = rules.initialSellTime,
                           .sellTimeIncrement = rules.sellTimeIncrement,
                           .towers = joined(rules.availableTowers),
                           .lives = rules.numberOfLives,
                           .allowSelling = 1,
                           .arcaneShards = joined(rules.availableArcaneAbilities),
                           .useGameUpgrades = rules.useGameUpgrades,
                           .useRelicUpgrades = rules.useRelicUpgrades,
                           .initialPowerups = rules.initialArcaneShards,
                           .isValidMap = hasSpawnAndExit() && battle.mapManager->isNotBlocking()};
    battle.serverComm->savePlayerMap(upload, handler(&PlaygroundUI::onSaveMapResponse),
                                     handler(&PlaygroundUI::onSaveMap400));
}

// The empty text reads as a refusal.
void PlaygroundUI::onSaveMap400() { onSaveMapResponse(""); }

void PlaygroundUI::onSaveMapResponse(const std::string& text) {
    // Takes the count noted at sending and clears it, which ends the save. If 5 changes were sent
    // and 2 more were made meanwhile, changesSaved becomes 5 against 7 made, and the map still
    // counts as unsaved. With no count noted, the saved count stays as it is.
    const int sent = std::exchange(changesBeingSaved, std::nullopt).value_or(changesSaved);
    battle.loadingIcon->setActive(false);
    savePanel->setActive(false);

    const auto reply = readReply<SaveMapResponse>(text);
    // Returning here leaves mapId and changesSaved alone, so the changes still count as unsaved.
    if (!reply.succeeded() || reply.playerMap.id <= 0)
        return showNotice("Error", "There was an error saving your map.  Please try again later.");
    // Ends the notice of an earlier save, so that two routines never fade the same widget at once.
    savedTooltipRoutine.stop();
    savedTooltipRoutine = start(showBriefly(savedTooltip, NOTICE_FADE, NOTICE_STAY));
    changesSaved = sent;
    showUnsavedState();
    mapId = reply.playerMap.id;
    dataStore().playerMap = reply.playerMap;
}

void PlaygroundUI::testMapButtonPressed() {
    click();
    if (hasUnsavedChanges()) {
        showNotice("Test Map", "You need to save your map before you can test it.");
    } else if (!hasSpawnAndExit()) {
        showNotice("Invalid Map", "You must have at least one spawn and one exit point.");
    } else if (!battle.mapManager->isNotBlocking()) {
        showNotice("Invalid Map", "Every spawn point must have a clear path to at least one exit, and every exit must "
                                  "be reachable from a spawn point.  Resolve issues before testing.");
    } else {
        // The id travels through the data store because the battle scene is loaded afresh, so it
        // has to be set before the reload.
        dataStore().isTestingMap = mapId;
        reloadScene();
    }
}

// Also the way back from a test, so it leaves isTestingMap to its caller.
void PlaygroundUI::reloadScene() {
    testLoadScreen->setActive(true);
    testLoadScreen->loadScene(BATTLE_SCENE);
}

void PlaygroundUI::onQuitButtonPressed() {
    if (!hasUnsavedChanges())
        return backToLobby();
    click();
    // Neither saves nor quits by itself: it swaps the message for the save dialog, and the player
    // has to press Quit again once the map is saved.
    const auto save = [this](const std::string&) {
        closeModal();
        onSaveButtonPressed();
    };
    battle.modalMessage->show("Quit", "You have unsaved changes.  Save or discard your changes before quitting.",
                              "Save", save, "Discard", handler(&PlaygroundUI::backToLobby));
    battle.modalMessage->setTones(kit::Tone::Green, kit::Tone::Red);
}

// Reached from Discard and also straight from Quit when nothing is unsaved, in which case no quit
// message was shown.
void PlaygroundUI::backToLobby() {
    closeModal();
    battle.gameLoadScreen->setActive(true);
    battle.gameLoadScreen->onBackToLobby();
}

} // namespace qorva
