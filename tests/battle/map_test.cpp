/*
 * Small maps drawn as text go into the config, a battle is opened on them, and its map manager is
 * then asked for paths, building sites, targets, tile visuals and the map string. The text is read
 * from the top row down, but rows are numbered from the bottom, and a border surrounds the drawn
 * cells, so the lowest left drawn cell is column 1, row 1. Cases that need another map open
 * another battle and take a new reference to its manager.
 */
#include "battle/battle_fixture.h"
#include "battle/map/map_editing.h"

#include <gmock/gmock.h>

namespace qorva {
namespace {

using testing::ElementsAre;

struct MapTest : testing::Test, BattleFixture {
    // The rows must be in the config before the battle opens, because the battle is built from it.
    // The returned reference belongs to the battle just opened.
    MapManager& openMap(const std::vector<std::string>& rows) {
        setMap(config, rows);
        openBattle();
        return *battle->mapManager;
    }
};

TEST_F(MapTest, DiagonalsCostOneStepButNeverCutACorner) {
    MapManager& map = openMap({"S..#.", //
                               ".#.##", //
                               "....E"});
    // Clearing the log leaves just the printed grid in it, top row first. Border and rock print
    // -1, and a free cell without a way to the exit prints 999. The cell with 3 is diagonal to the
    // one with 1, but a rock touches that diagonal, so the way goes round through 2.
    log.clear();
    map.displayGridPaths(false);
    EXPECT_THAT(log, ElementsAre("-1 -1 -1 -1 -1 -1 -1", "-1 6 5 4 -1 999 -1", "-1 5 -1 3 -1 -1 -1", "-1 4 3 2 1 0 -1",
                                 "-1 -1 -1 -1 -1 -1 -1"));
    log.clear();
    map.printOutGrid();
    EXPECT_THAT(log, ElementsAre("1 1 1 1 1 1 1", "1 0 0 0 1 0 1", "1 0 1 0 1 1 1", "1 0 0 0 0 0 1", "1 1 1 1 1 1 1"));
    // With true the distances run to the start instead of the exit. Column 5, row 1 is the exit,
    // so this equals the 6 printed at the start.
    EXPECT_EQ(map.paths(true).distance(5, 1), 6);

    // The start is at column 1, row 1 and the exit at column 3, row 3, so two diagonal steps
    // suffice. A step is a change of column and row.
    MapManager& field = openMap({"..E", "...", "S.."});
    EXPECT_EQ(field.paths(false).distance(1, 1), 2);
    EXPECT_EQ(field.paths(false).step(1, 1), (PathStep{1, 1}));
    // Two ways are equally short from here; the cell south of the exit was filled first.
    EXPECT_EQ(field.paths(false).step(2, 1), (PathStep{1, 1}));
    // The exit is where the enemies' way ends, but for the way back to the start it is the first
    // cell, one column and one row from the next.
    EXPECT_EQ(field.paths(true).step(3, 3), (PathStep{-1, -1}));
}

// A tower at (col, row) also covers the column to its left and the row below. At {3, 2} it takes
// columns 2 and 3 in rows 1 and 2: with three rows the top one stays open, with two nothing does.
// At {2, 3} it would cover the start, and at {1, 1} the border.
TEST_F(MapTest, ATowerNeedsFourFreeCellsAndMustLeaveEveryEndConnected) {
    const struct {
        std::vector<std::string> rows;
        GridPosition cell;
        bool empty, allowed;
    } cases[] = {
        {{".....", "S...E", "....."}, {3, 2}, true, true},
        {{"S...E", "....."}, {3, 2}, true, false},
        {{"S...E", ".....", "....."}, {2, 3}, false, false},
        {{"S...E", "..#..", "....."}, {3, 2}, false, false},
        {{"S...E", ".....", "....."}, {1, 1}, false, false},
        {{"S...E", ".....", "....."}, {40, -3}, false, false},
        // Touching a rock at a corner closes the diagonal.
        {{"S..#.", ".....", "....E"}, {3, 2}, true, false},
        // One exit is still open, but the other is cut off.
        {{"S...E", "#..##", "#..E#"}, {3, 2}, true, false},
    };
    for (const auto& [rows, cell, empty, allowed] : cases) {
        SCOPED_TRACE(testing::PrintToString(rows));
        MapManager& map = openMap(rows);
        EXPECT_EQ(map.isColRowSectionEmpty(cell.col, cell.row), empty);
        if (empty) {
            EXPECT_EQ(map.addTowerUnlessBlocking(cell.col, cell.row), allowed);
            // The lower left of the four cells tells whether the tower stayed. After a refusal it
            // must be free again and the ends still connected.
            EXPECT_EQ(map.isTowerAtThisColRow(cell.col - 1, cell.row - 1), allowed);
            EXPECT_TRUE(map.isNotBlocking());
        }
    }
}

TEST_F(MapTest, ATowerIsNotBuiltOnAnEnemyInItsWayOrSoAsToWallItIn) {
    config.waves[0].speed = 1;
    MapManager& map = openMap({"S......E", "........", "........"});
    Enemy& enemy = sendWave();
    // Centres lie at half units, so past 2.6 the enemy has left the centre of column 2 and is on
    // its way to column 3. Both columns are therefore closed to towers, and the first site that
    // avoids them is 5, which covers columns 4 and 5.
    waitUntil("the enemy to leave a centre", [&] { return enemy.position().x > 2.6f; });
    EXPECT_EQ(enemy.currCol, 2);
    EXPECT_FALSE(map.isColRowSectionEmpty(3, 3));
    EXPECT_FALSE(map.isColRowSectionEmpty(4, 3));
    EXPECT_TRUE(map.isColRowSectionEmpty(5, 3));

    MapManager& pocket = openMap({"S.....E", "#..####", "#..####", "#..####"});
    // The tower would fill rows 2 and 3 of the two-column pocket, shutting in the enemy at its
    // bottom. The way from start to exit along the top row stays open, so the enemy alone is the
    // reason to refuse.
    pocket.tile(2, 1).addEnemyToTile(sendWave());
    EXPECT_FALSE(pocket.addTowerUnlessBlocking(3, 3));
}

TEST_F(MapTest, TowersAimAtTheEnemyNearestItsEndThatIsNotAlreadyDoomed) {
    config.waves = {testWave(Enemies::BUZZ, 2), testWave(Enemies::BOO), testWave()};
    openBattle();
    MapManager& map = *battle->mapManager;
    Enemy& leader = sendWave();
    EXPECT_EQ(map.getTarget(7, 8, 20), nullptr) << "it is still rising";
    wait(3);
    Enemy& follower = *enemies()[1];
    EXPECT_EQ(map.getTarget(7, 8, 20), &leader);
    EXPECT_EQ(map.getTarget(12, 8, 2), nullptr);

    // The damage is enough to doom the leader, so the aim passes to the follower.
    leader.doDamage(20);
    EXPECT_EQ(map.getTarget(7, 8, 20), &follower);
    Enemy& ghost = sendWave();
    // Nearly stopping the follower lets the enemy sent later get ahead, which shows that the
    // distance left decides and not the order of arrival.
    follower.speed = 0.01f;
    wait(5);
    EXPECT_EQ(map.getTarget(7, 8, 20), &ghost);
}

TEST_F(MapTest, EveryGroundCellIsTurfedAndUnderpinnedButOnlyTheEdgeShowsRock) {
    MapManager& map = openMap({"S....#.", ".....##", ".....##", "....E##"});
    const MapVisuals& visuals = map.visuals();
    EXPECT_TRUE(visuals.at(7, 4).groundTile && visuals.at(7, 4).rock);
    EXPECT_TRUE(visuals.at(3, 3).grassTile && !visuals.at(3, 3).groundTile);
    EXPECT_TRUE(visuals.at(1, 4).startTile && !visuals.at(1, 4).groundTile && !visuals.at(1, 4).grassTile);
    EXPECT_TRUE(visuals.at(5, 1).endTile);

    // One rock may lie under several cells, so the claims of all cells are added up. A ground cell
    // must be claimed exactly once and another cell not at all; a missing entry reads as 0.
    const auto expectEachCoveredOnce = [&] {
        std::map<std::pair<int, int>, int> covers;
        for (int row = 0; row < config.gridHeight; ++row)
            for (int col = 0; col < config.gridWidth; ++col)
                for (const GridPosition part : visuals.at(col, row).rockTilePositions)
                    ++covers[{part.col, part.row}];
        for (int row = 0; row < config.gridHeight; ++row)
            for (int col = 0; col < config.gridWidth; ++col)
                EXPECT_EQ((covers[{col, row}]), map.tile(col, row).type == TileCode::GROUND) << col << "," << row;
    };
    expectEachCoveredOnce();
    // The type has to change before rocks are laid again, or the cell would still count as ground.
    // Neighbours that lost their rock in the clearing must be covered again.
    map.tile(3, 2).type = TileCode::ROCK;
    map.visuals().clearRocksUnderTiles(3, 2);
    map.visuals().addRocksUnderTiles();
    expectEachCoveredOnce();
}

TEST_F(MapTest, TheMapStringGivesEveryCodeFromTheTopRowDown) {
    const struct {
        int width, height;
        std::vector<int> codes;
        const char* expected;
    } cases[] = {
        {3, 2, {1, 1, 1, 1, 0, 1}, "1,0,1,1,1,1"},
        {4, 1, {1, 0, 0, 1}, "1,0,0,1"},
        {2, 3, {1, 1, 1, 0, 0, 1}, "0,1,1,0,1,1"},
    };
    openMap({"S.E"});
    // The codes are stored from the bottom row up. In the first case the rows are 1,1,1 and then
    // 1,0,1, so the string begins with 1,0,1.
    for (const auto& [width, height, codes, expected] : cases) {
        Config grid{.mapData = codes, .gridWidth = width, .gridHeight = height};
        battle->mapManager->init(grid);
        EXPECT_EQ(MapEditing(*battle->mapManager, *battle->audioManager).generateMapString(), expected);
    }
}

} // namespace
} // namespace qorva
