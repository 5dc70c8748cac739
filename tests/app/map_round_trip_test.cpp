/*
 * Draws a map in the editor, saves it, restarts server and game, and compares what the editor then
 * shows with what was drawn. The fixture runs on a device that writes decimals with a comma, so a
 * setting with a fraction has to survive that as well.
 */
#include "app/whole_game.h"
#include "battle/map/map_manager.h"
#include "editor/settings_panel.h"
#include "engine/platform/files.h"

#include <gmock/gmock.h>

namespace qorva {
namespace {

struct MapRoundTrip : testing::Test, WholeGame {
    MapRoundTrip() {
        device.deviceCulture.decimalSeparator = ",";
        device.deviceCulture.groupSeparator = ".";
        createVeteran();
        // Removes the player's maps before the launch, so that the one drawn here is the one that
        // "Edit" opens.
        editSave("DELETE FROM player_maps");
        launch();
    }
    void openEditor(const std::string& button) {
        tap(button);
        see("Undo");
        wait(3);
    }
    void stroke(const std::string& tool, const std::vector<std::string>& cells) {
        tap(tool);
        press(cells.front());
        // Moves over the first cell too, so a stroke of one cell is still a press, a move and a
        // release.
        for (const std::string& cell : cells)
            move(cell);
        release();
    }
    const Config& edited() { return component<MapManager>().config(); }
    /// As painted, row 0 first.
    std::vector<int> tileCodes() {
        const MapManager& map = component<MapManager>();
        std::vector<int> codes;
        for (int row = 0; row < map.config().gridHeight; ++row)
            for (int col = 0; col < map.config().gridWidth; ++col)
                codes.push_back(map.tile(col, row).type);
        return codes;
    }
    void restartServerAndGame() {
        // The new server shares only the data folder and the clock with the old one, so whatever
        // comes back was read from the save.
        backEnd.reset();
        backEnd.emplace(server::GameServer::Options{device.dataFolder(), programFolder() / "assets/content",
                                                    [this] { return device.time; }});
        launch();
    }
};

TEST_F(MapRoundTrip, ComesBackCellForCellWithItsSpawnPointsInOrderAfterARestart) {
    tap("Playground");
    openEditor("Create New Map");
    // Lopsided, so that a map turned over or mirrored would differ.
    stroke("Ground", {"cell:8,12", "cell:7,12", "cell:7,13"});
    stroke("Erase", {"cell:20,15", "cell:21,15", "cell:22,15"});
    // One stroke for each point fixes their order. Rows 20, 11 and 18 are in no sorted order, so a
    // save that sorted them would fail below.
    for (const char* spawn : {"cell:20,20", "cell:11,11", "cell:15,18"})
        stroke("Spawn", {spawn});
    for (const char* exit : {"cell:22,12", "cell:9,21"})
        stroke("Exit", {exit});
    tap("Settings");
    // One press brings the value to 1.1, which this device shows as "1,1".
    tap("#incInitialSellTime");
    see("1,1");
    tap("#Close");
    const std::vector<int> drawn = tileCodes();
    // Codes lie row by row on a grid 32 wide: column 7 of row 13 is at 7 + 13 * 32 = 423. These
    // two checks make sure that the strokes painted something before the comparison relies on
    // them.
    ASSERT_EQ(drawn.at(7 + 13 * 32), TileCode::GROUND);
    ASSERT_EQ(drawn.at(21 + 15 * 32), TileCode::ROCK);

    tap("Save");
    tap("#MapNameInput");
    type("Comma");
    tap("#ConfirmSave");
    see("Map saved");
    tap("Quit");
    see("Comma");

    restartServerAndGame();
    tap("Playground");
    openEditor("Edit");
    EXPECT_EQ(tileCodes(), drawn);
    EXPECT_THAT(edited().startPositions,
                testing::ElementsAre(GridPosition{20, 20}, GridPosition{11, 11}, GridPosition{15, 18}));
    EXPECT_THAT(edited().endPositions, testing::ElementsAre(GridPosition{22, 12}, GridPosition{9, 21}));
    // Read as a number, apart from its display: a comma lost on the way would give 11 or 1.
    EXPECT_EQ(component<SettingsPanel>().settings.initialSellTime, 1.1f);
    tap("Settings");
    see("1,1");
}

} // namespace
} // namespace qorva
