#pragma once

#include "art/kit.h"
#include "battle/battle_scene.h"
#include "battle/map/map_editing.h"

namespace qorva {

class LoadScreen;
class SettingsPanel;

/// The map editor. It borrows the battle's scene, with its map, camera and sky.
class PlaygroundUI : public BattlePart, public BattleEditor {
public:
    /// Hidden until it takes the scene over.
    static PlaygroundUI& build(BattleScene& scene);
    explicit PlaygroundUI(BattleScene& scene) : BattlePart(scene), editing(*scene.mapManager, *scene.audioManager) {}

    /// The saved map string: the map's own, with 10 + i on spawn point i and then 3 on every exit.
    static std::string updateMapWithStartPositions(const std::string& mapString,
                                                   const std::vector<GridPosition>& startPositions, int gridHeight,
                                                   int gridWidth);
    static std::string updateMapWithEndPositions(const std::string& mapString,
                                                 const std::vector<GridPosition>& endPositions, int gridHeight,
                                                 int gridWidth);

    void takeOverScene() override { setActive(true); }
    void onLobbyLoadScreenDoneFading() override;
    void returnFromTest() override { reloadScene(); }

private:
    /// In the order of their buttons.
    enum class Tool { Build, Erase, Spawn, Goal };

    void buildLeftPanel();
    void buildToolBar();
    void buildSavePanel();
    void buildHelpPanel();
    void buildSavedTooltip();
    void showTool();

    void onStart() override;
    void onUpdate() override;
    bool installMap();
    void click() const { battle.play(GameAudio::BUTTON_PRESS); }
    void showNotice(const std::string& title, const std::string& message);
    void closeModal();

    void handleOneFinger(const Touch& touch);
    void paint(GridPosition cell);
    void refreshPaths();
    void onBuildButtonPressed(Tool tool);
    void onUndoButtonPressed();
    void onChangesMade();
    void showUnsavedState();
    bool hasUnsavedChanges() const { return changesMade != changesSaved; }
    bool hasSpawnAndExit() const;

    void onSaveButtonPressed();
    void onMapNameChanged();
    void onSaveCancelButtonPressed();
    void doActualSave();
    void onSaveMapResponse(const std::string& text);
    void onSaveMap400();
    void testMapButtonPressed();
    void reloadScene();
    void onQuitButtonPressed();
    void backToLobby();
    void onSettingsButtonPressed();
    void onSettingsCloseButtonPressed();
    void onHelpButtonPressed();
    void onHelpCloseButtonPressed();

    MapEditing editing;
    /// -1 until the map has been saved.
    int mapId = -1;
    /// Counted rather than flagged, so that a change made while a save is out stays unsaved.
    int changesMade = 0, changesSaved = 0;
    std::optional<int> changesBeingSaved;
    bool paused = true;
    /// Armed for one stroke.
    std::optional<Tool> buildMode;
    bool touchBeganOnControl = false;

    Widget *leftPanel = nullptr, *toolBar = nullptr;
    std::vector<kit::FatButton*> toolButtons;
    Text* toolHint = nullptr;
    Widget* testButton = nullptr;
    SettingsPanel* settingsPanel = nullptr;
    Widget* savePanel = nullptr;
    TextInput* mapNameInput = nullptr;
    Button* saveButton = nullptr;
    Widget* helpPanel = nullptr;
    ScrollView* helpList = nullptr;
    Widget* savedTooltip = nullptr;
    RoutineHandle savedTooltipRoutine;
    LoadScreen* testLoadScreen = nullptr;
};

} // namespace qorva
