/*
 * Runs the map editor through its buttons, tools and panels and checks the map it holds and the
 * form it saves. Most tests open either an empty new map or a small corridor placed in the data
 * store, paint or change settings, and then read the grid, the undo history or the last save
 * request. Edits make the map unsaved, and a save that covers them makes it testable again. The
 * saved text lists the top row first, while grid positions count rows from the bottom.
 */
#include "core/records/tower_kinds.h"
#include "editor/editor_fixture.h"
#include "editor/settings_panel.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace qorva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A corridor from (1, 6) to (3, 6).
PlayerMap corridor() {
    Config grid;
    // The drawing is 3 by 6, and the map gets a closed ring of rock around it, which makes it 5 by
    // 8. Its first line is the top, so S lands on (1, 6) and E on (3, 6).
    setMap(grid, {"S.E", "###", "###", "###", "###", "###"});
    return {.id = 5,
            .description = "Lane",
            .num_waves = 3,
            .map_data = grid.mapData,
            .start_positions = grid.startPositions,
            .end_positions = grid.endPositions,
            .grid_width = 5,
            .grid_height = 8,
            .initial_gold = 5,
            .initial_sell_time = 0.35f,
            .towers = {2},
            .arcane_shards = {6, 1},
            .lives = 9,
            .map_difficulty = 5};
}

struct EditorTest : testing::Test, EditorFixture {
    void openCorridor() {
        dataStore().playerMap = corridor();
        openEditor();
    }
    // The answer holds the corridor with id 5, whatever was sent.
    void acceptSaves() { server.answer("savePlayerMap", SaveMapResponse{{}, corridor()}); }
    void save() {
        tap("Save");
        tap("#ConfirmSave");
    }
    void expectTestRefused(const std::string& reason) {
        tap("Test");
        see(reason);
        tap("OK");
    }
    // The Test button is dimmed as long as there are changes that have not been saved.
    bool isUnsaved() { return object("TestButton").asWidget()->alpha < 1; }
    const std::string& sent(const std::string& field) const { return server.last("savePlayerMap")[field]; }
};

TEST_F(EditorTest, AToolPaintsOneStrokeWhichIsOneUndoStep) {
    openEditor();
    tap("Ground");
    // A stroke that starts on the controls neither paints nor uses up the tool.
    drag("#LeftPanel", "cell:24,15");
    EXPECT_EQ(codeAt(24, 15), TileCode::ROCK);
    EXPECT_TRUE(sees("raise ground"));
    // The stroke fills each cell from 23 to 26, including those between its ends, and then puts
    // the tool down, so the tap on 27 changes nothing.
    drag("cell:23,15", "cell:26,15");
    EXPECT_THAT((std::array{codeAt(23, 15), codeAt(26, 15), codeAt(27, 15)}), ElementsAre(0, 0, 1));
    EXPECT_FALSE(sees("raise ground"));
    tap("cell:27,15");
    EXPECT_EQ(codeAt(27, 15), TileCode::ROCK);

    paint("Spawn", {10, 20});
    paint("Spawn", {12, 20});
    paint("Spawn", {14, 20});
    // An exit painted on a spawn point replaces it, and erasing removes the other, which leaves
    // one of three.
    paint("Exit", {10, 20});
    paint("Erase", {12, 20});
    EXPECT_THAT(battle->config.startPositions, ElementsAre(GridPosition{14, 20}));
    tap("Undo");
    tap("Undo");
    // Undo also restores the order of the spawn points, on which their numbers in the saved text
    // depend.
    EXPECT_THAT(battle->config.startPositions,
                ElementsAre(GridPosition{10, 20}, GridPosition{12, 20}, GridPosition{14, 20}));
    EXPECT_THAT(battle->config.endPositions, IsEmpty());
    EXPECT_TRUE(battle->mapManager->visuals().at(10, 20).startTile);

    // Three spawns and one ground stroke are left to undo. Had the drag from the controls or the
    // tap without a tool counted as a step, four would not reach the start.
    for (int stroke = 0; stroke < 4; ++stroke)
        tap("Undo");
    EXPECT_THAT((std::array{codeAt(23, 15), codeAt(26, 15)}), ElementsAre(1, 1));
    EXPECT_FALSE(battle->mapManager->visuals().at(26, 15).groundTile);
}

TEST(SavedMapString, NumbersTheSpawnPointsInOrderAndMarksTheExits) {
    const std::string rock = fmt::to_string(fmt::join(std::vector(32 * 32, 1), ","));
    const std::string saved = PlaygroundUI::updateMapWithEndPositions(
        PlaygroundUI::updateMapWithStartPositions(rock, {{2, 0}, {5, 31}}, 32, 32), {{3, 3}, {31, 31}}, 32, 32);
    std::vector<std::string> codes;
    std::istringstream text{saved};
    for (std::string code; std::getline(text, code, ',');)
        codes.push_back(code);
    ASSERT_EQ(codes.size(), 1024u);
    // With the top row first, (2, 0) is at 2 + 32 * 31 = 994 and (5, 31) at 5. Spawn points become
    // 10, 11 and so on in list order, exits become 3, and the neighbour at 993 stays rock.
    EXPECT_THAT((std::array{codes[994], codes[5], codes[3 + 32 * 28], codes[31], codes[993]}),
                ElementsAre("10", "11", "3", "3", "1"));

    const std::string small = "1,0,1,1,1,1";
    // The sizes are the number of rows and then the row length. With 2 rows of 3, (1, 1) is at 1 +
    // 3 * 0 = 1 and, on the next line, (1, 0) at 1 + 3 * 1 = 4.
    EXPECT_EQ(PlaygroundUI::updateMapWithStartPositions(small, {{1, 1}}, 2, 3), "1,10,1,1,1,1");
    EXPECT_EQ(PlaygroundUI::updateMapWithEndPositions(small, {{1, 0}}, 2, 3), "1,0,1,1,3,1");
}

TEST_F(EditorTest, TheRingAndPointlessEditsAreRefusedAndUndoReachesBackAHundredSteps) {
    openCorridor();
    MapEditing editing{*battle->mapManager, *battle->audioManager};
    // In turn: two cells on the ring, one outside the map, ground on ground, a spawn on a spawn,
    // an exit on an exit, and erasing rock. Each must return false, or the chain would stop there.
    EXPECT_FALSE(editing.addGroundTileIfAllowed({0, 1}) || editing.addSpawnTileIfAllowed({2, 7}) ||
                 editing.eraseTile({-5, 99}) || editing.addGroundTileIfAllowed({2, 6}) ||
                 editing.addSpawnTileIfAllowed({1, 6}) || editing.addGoalTileIfAllowed({3, 6}) ||
                 editing.eraseTile({2, 5}));
    EXPECT_EQ(timesPlayed(GameAudio::BUILD_TOWER) + timesPlayed(GameAudio::SELL_TOWER), 0);
    // Nor did they take a snapshot.
    editing.undoLastAction();
    EXPECT_EQ(timesPlayed(GameAudio::EMPTY_CLICK), 1);
    // Past the guard against a sound played twice at once.
    wait(1);

    for (int stroke = 0; stroke < 101; ++stroke) {
        // Even strokes erase and odd ones raise ground, so each changes the cell and none is
        // refused as pointless. endStroke() makes each one a step of its own.
        ASSERT_TRUE(stroke % 2 ? editing.addGroundTileIfAllowed({2, 6}) : editing.eraseTile({2, 6}));
        editing.endStroke();
    }
    // A hundred undos succeed and the last finds nothing, hence the second empty click. The
    // snapshot from before the first stroke was dropped, so the cell ends as that stroke left it,
    // as rock.
    for (int undo = 0; undo < 101; ++undo)
        editing.undoLastAction();
    EXPECT_EQ(codeAt(2, 6), TileCode::ROCK);
    EXPECT_EQ(timesPlayed(GameAudio::EMPTY_CLICK), 2);
}

TEST_F(EditorTest, ANewMapNeedsANameAndIsSentTopRowFirstWithItsSpawnsInOrder) {
    openEditor();
    expectTestRefused("You need to save your map before you can test it.");
    paint("Spawn", {12, 10});
    paint("Spawn", {10, 20});
    paint("Exit", {20, 12});
    save();
    EXPECT_EQ(server.count("savePlayerMap"), 0);
    tap("#MapNameInput");
    // A name made of spaces counts as no name.
    type("  ");
    tap("#ConfirmSave");
    EXPECT_EQ(server.count("savePlayerMap"), 0);
    tap("#MapNameInput");
    type("Isle");
    acceptSaves();
    tap("#ConfirmSave");
    see("Map saved");

    std::vector<std::string> codes;
    std::istringstream text{sent("mapData")};
    for (std::string code; std::getline(text, code, ',');)
        codes.push_back(code);
    ASSERT_EQ(codes.size(), 1024u);
    // Row 31 is written first, so (12, 10) is found at 12 + 32 * 21 = 684.
    const auto at = [&](size_t col, size_t row) { return codes[col + 32 * (31 - row)]; };
    // The spawns are numbered in the order they were painted. (9, 22) is open though no ground was
    // painted: a new map starts with an open area, which also gives the spawns their way to the
    // exit.
    EXPECT_THAT((std::array{at(12, 10), at(10, 20), at(20, 12), at(9, 22), at(8, 22)}),
                ElementsAre("10", "11", "3", "0", "1"));
    // -1 stands for a map that has no id yet, and a new map allows all playable towers.
    EXPECT_THAT((std::array{sent("mapId"), sent("towers"), sent("isValidMap")}),
                ElementsAre("-1", fmt::format("{}", fmt::join(playableTowers(), ",")), "1"));

    tap("Test");
    waitUntil("the test", [&] { return server.count("getPlaygroundGameDetails") == 1; });
    // The id comes from the answer to the save, not from the -1 that was sent.
    EXPECT_EQ(server.last("getPlaygroundGameDetails")["mapId"], "5");
    tap("#PauseButton");
    tap("Give Up");
    wait(1);
    tap("Back To Playground");
    see("Undo");
    // Back from the test, the editor shows the map the server returned, 5 wide, and not the 32 it
    // started with.
    EXPECT_EQ(battle->config.gridWidth, 5);
}

TEST_F(EditorTest, WhileASaveIsOutItIsNotSentAgainAndEditsStayUnsaved) {
    openCorridor();
    save();
    // The first save has no answer yet, so this second confirmation must not send another.
    tap("#ConfirmSave");
    EXPECT_EQ(server.count("savePlayerMap"), 1);
    tap("Cancel");
    paint("Erase", {2, 6});
    acceptSaves();
    see("Map saved");
    // The erased cell was changed after the save had left, so the answer must not mark it as
    // saved.
    EXPECT_TRUE(isUnsaved());

    server.disconnect("savePlayerMap");
    save();
    see("There was an error saving your map.");
    tap("OK");
    EXPECT_TRUE(isUnsaved());
    acceptSaves();
    save();
    // A map that cannot be played may still be saved; it is marked as invalid. The answer holds
    // the intact corridor, yet the next test is refused, so the edited grid stays in place.
    EXPECT_EQ(sent("isValidMap"), "0");
    expectTestRefused("Every spawn point must have a clear path");
    // Ground painted on the spawn point removes it, which gives the other reason for refusal.
    paint("Ground", {1, 6});
    save();
    expectTestRefused("You must have at least one spawn and one exit point.");
}

TEST_F(EditorTest, QuittingAsksOnlyAboutUnsavedChanges) {
    openCorridor();
    tap("Settings");
    EXPECT_THAT(illegibleTexts(), IsEmpty());
    tap("#Close");
    tap("Help");
    EXPECT_THAT(illegibleTexts(), IsEmpty());
    tap("#Close");
    tap("Quit");
    waitUntil("the lobby", [&] { return scene().name() == LOBBY_SCENE; });

    openCorridor();
    // After this tap Quit asks first. The first answer leads to a panel whose Cancel returns to
    // the editor, so the question can be asked again; Discard then leaves.
    tap("Undo");
    tap("Quit");
    tap("#ModalButton1");
    tap("Cancel");
    tap("Quit");
    tap("Discard");
    waitUntil("the lobby", [&] { return scene().name() == LOBBY_SCENE; });
}

TEST_F(EditorTest, ADamagedMapIsNotOpened) {
    PlayerMap tooShort = corridor(), openRing = corridor(), straySpawn = corridor();
    // Each copy breaks one rule: 39 cells for a grid of 40, an opening in the ring, and a spawn
    // point in column 50 of 5.
    tooShort.map_data.pop_back();
    openRing.map_data[0] = TileCode::GROUND;
    straySpawn.start_positions.push_back({50, 1});
    for (const PlayerMap& map : {tooShort, openRing, straySpawn}) {
        dataStore().playerMap = map;
        openEditor();
        see("Error");
        tap("OK");
        waitUntil("the lobby", [&] { return scene().name() == LOBBY_SCENE; });
    }
}

TEST_F(EditorTest, EachPanelDimsTheToolsWithTheMap) {
    openCorridor();
    for (const auto& [button, panel, closer] : {std::tuple{"Settings", "SettingsPanel", "#Close"},
                                                {"Help", "HelpPanel", "#Close"},
                                                {"Save", "SavePanel", "Cancel"}}) {
        tap(button);
        // Drawn earlier means underneath, so the panel covers the tools, and they cannot be
        // touched until it closes.
        for (const char* tools : {"LeftPanel", "ToolBar"})
            EXPECT_LT(drawnAt(tools), drawnAt(panel)) << button << " over " << tools;
        EXPECT_FALSE(canTouch("Ground")) << button;
        tap(closer);
        EXPECT_TRUE(canTouch("Ground")) << button;
    }
}

TEST_F(EditorTest, SettingsStepRepeatStopAtTheirBoundsAndAreSaved) {
    device.deviceCulture.decimalSeparator = ",";
    openCorridor();
    const MapSettings& settings = component<SettingsPanel>().settings;
    tap("Settings");
    for (const char* box : {"UseGameUpgrades", "UseRelicUpgrades"})
        EXPECT_TRUE(fitsAFinger(object(box).find("Box"))) << box;
    // The map has 5 gold, the lower bound, so this tap leaves it there and the hold further down
    // starts from 5. The difficulty does not stop at its end: 5 goes round to 0, shown as Easy.
    tap("#decInitialGold");
    tap("#incMapDifficulty");
    EXPECT_EQ(timesPlayed(GameAudio::EMPTY_CLICK), 0);
    EXPECT_TRUE(sees("Easy") && isUnsaved());

    press("#incInitialGold");
    // The first step comes with the press, and repeating waits for a moment, so a short press adds
    // one.
    wait(0.4f);
    EXPECT_EQ(settings.initialGold, 6);
    wait(0.25f);
    EXPECT_EQ(settings.initialGold, 8);
    // One step every tenth of a second would add just 950 in this time, so a long hold must move
    // faster than that to reach the bound of 5000.
    wait(95);
    release();
    EXPECT_EQ(settings.initialGold, 5000);

    tap("#incInitialSellTime");
    // This is the one tower the map allows, so it cannot be switched off.
    tap("#Tower2");
    see("Keep at least one tower");
    // Tapping an ability twice removes it and adds it again at the end, so 6, 1 becomes 1, 6.
    for (const char* control : {"#Tower7", "#Ability6", "#Ability6", "#UseRelicUpgrades", "#Close"})
        tap(control);
    save();
    // The sell time went from 0.35 to 0.4 in one step and is sent with the device's decimal comma;
    // the lives were not touched and keep their 9.
    EXPECT_THAT((std::array{sent("mapDifficulty"), sent("initialSellTime"), sent("towers"), sent("arcaneShards"),
                            sent("useRelicUpgrades"), sent("lives")}),
                ElementsAre("0", "0,4", "2,7", "1,6", "1", "9"));
}

} // namespace
} // namespace qorva
