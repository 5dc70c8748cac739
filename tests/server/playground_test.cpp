/*
 * Saves, plays, submits and deletes maps that players have drawn, with the server called through
 * two players, Ann and Bob. The fixture holds one complete form for a valid map, and a test
 * changes only the fields it is about. Saving answers with the map as stored, whose id the later
 * calls use.
 */
#include "core/records/wire.h"
#include "server/server_test.h"

namespace qorva::server {
namespace {

constexpr const char *SAVE = "/playground/v1/savePlayerMap", *TEST_PLAY = "/game/v1/getPlaygroundGameDetails";
constexpr const char *SUBMIT = "/playground/v1/submitPlayerMap", *DELETE = "/playground/v1/deletePlayerMap";

struct Tile {
    int col, row, code;
};

/// Rock but for the tiles given.
std::string mapString(const std::vector<Tile>& tiles) {
    std::vector<int> codes(32 * 32, 1);
    for (const auto& [col, row, code] : tiles)
        codes.at(size_t(col + 32 * (31 - row))) = code;
    return fmt::to_string(fmt::join(codes, ","));
}

struct Playground : ServerTest {
    // `changes` replace fields of the same name, and a `mapId` among them saves over that map
    // instead of making a new one.
    PlayerMap save(const TestForm& changes = {}) {
        return ann.ask<SaveMapResponse>(SAVE, with(form, changes)).playerMap;
    }
    std::vector<PlayerMap> maps() { return ann.ask<PlayerMapData>("/playground/v1/getPlayerMaps").playerMaps; }

    // The map has starts at (2, 3) and (4, 4), coded 11 and 10, an end at (4, 3), coded 3, and a
    // plain path tile at (3, 3) that joins them. The sell time has a decimal comma and its
    // increment a point, as both must be read.
    const TestForm form{{"mapId", -1},
                        {"mapName", "Pier"},
                        {"mapData", mapString({{2, 3, 11}, {3, 3, 0}, {4, 3, 3}, {4, 4, 10}})},
                        {"numWaves", 200},
                        {"difficulty", 19},
                        {"mapDifficulty", 5},
                        {"initialGold", 77},
                        {"initialTime", 12},
                        {"initialSellTime", "2,5"},
                        {"sellTimeIncrement", "0.1"},
                        {"towers", "7,0"},
                        {"lives", 9},
                        {"allowSelling", 1},
                        {"arcaneShards", "6,2"},
                        {"useGameUpgrades", 0},
                        {"useRelicUpgrades", 0},
                        {"initialPowerups", 30},
                        {"isValidMap", 1}};
};

TEST_F(Playground, ASavedMapIsPlayedAsItWasDrawn) {
    // Gives the account a power-up and a relic of its own, which must not show while the map has
    // upgrades turned off.
    ann.ask("/user/v1/addPowerup", {{"powerupId", 14}});
    ann.ask("/towers/v1/addRelicToTower", {{"towerId", 0}, {"relicPos", 0}, {"relicId", ann.giveRelic(0, 1)}});
    const int id = save().id;
    auto test = ann.ask<TournDetailsResponse>(TEST_PLAY, {{"mapId", id}});
    const Config& config = test.config;
    EXPECT_THAT(config.startPositions, ElementsAre(GridPosition{4, 4}, GridPosition{2, 3}));
    EXPECT_THAT(config.endPositions, ElementsAre(GridPosition{4, 3}));
    // Starts and ends become path in the map that is played, so the one plain path tile and the
    // three others make four.
    EXPECT_EQ(std::ranges::count(config.mapData, 0), 4);
    // The played map has its bottom row first: (3, 3) is at 3 + 3 * 32 = 99 here, but at 899 in
    // the saved text.
    EXPECT_EQ(config.mapData.at(3 + 3 * 32), 0);
    EXPECT_EQ(std::tuple(config.initialSellTime, config.initialGold, config.lives), std::tuple(2.5f, 77, 9));
    EXPECT_THAT(config.waves, SizeIs(200));
    EXPECT_THAT(config.towers, SizeIs(2));
    EXPECT_THAT(config.arcaneShards,
                ElementsAre(testing::Field(&ArcaneShards::id, 2), testing::Field(&ArcaneShards::id, 6)));
    EXPECT_EQ(test.gameUpgrades.at(PowerUp::STARTING_SHARDS), 30);
    // With relics turned off there is still a row of nine values for each tower, all of them zero.
    EXPECT_EQ(parseRelicRows(test.relicUpgrades), std::vector(Towers::COUNT, std::vector<float>(9)));

    save({{"mapId", id}, {"useGameUpgrades", 1}, {"useRelicUpgrades", 1}});
    test = ann.ask<TournDetailsResponse>(TEST_PLAY, {{"mapId", id}});
    // The 30 of the map and one of the account's own.
    EXPECT_EQ(test.gameUpgrades.at(PowerUp::STARTING_SHARDS), 31);
    EXPECT_GT(parseRelicRows(test.relicUpgrades).at(0).at(0), 0);
    // Saving under the same id replaced the map and did not add another.
    EXPECT_THAT(maps(), SizeIs(1));
}

TEST_F(Playground, TheServerJudgesValidityItself) {
    // In order: no start and no end; no end; an end that touches the start only at a corner; a
    // second end that no path reaches; a second start that is cut off.
    const std::vector<Tile> broken[] = {{{2, 2, 0}},
                                        {{2, 2, 10}, {3, 2, 0}},
                                        {{2, 2, 10}, {3, 3, 3}},
                                        {{2, 2, 10}, {3, 2, 3}, {9, 9, 3}},
                                        {{2, 2, 10}, {3, 2, 3}, {9, 9, 11}}};
    for (const std::vector<Tile>& tiles : broken) {
        const PlayerMap map = save({{"mapData", mapString(tiles)}});
        // Such a map is still saved, so that work on it can go on, but it can be neither played
        // nor submitted.
        EXPECT_FALSE(map.is_valid_map);
        EXPECT_NE(ann.refusal(TEST_PLAY, {{"mapId", map.id}}), "");
        EXPECT_NE(ann.refusal(SUBMIT, {{"mapId", map.id}}), "");
    }
    // The form claims that the map is not valid. The server's own finding wins.
    EXPECT_TRUE(save({{"isValidMap", 0}}).is_valid_map);
}

TEST_F(Playground, BadMapsAreRefused) {
    // Among these are a map of 3 codes where 1024 are due, openings on the left and top edges, an
    // unknown code, the same start twice, a shard named twice, and an id that no map has. 201
    // waves and difficulty 20 are each one more than the form's own values, which are accepted.
    const TestForm cases[] = {{{"mapData", "1,1,1"}},
                              {{"mapData", mapString({{0, 5, 0}})}},
                              {{"mapData", mapString({{5, 31, 10}})}},
                              {{"mapData", mapString({{5, 5, 4}})}},
                              {{"mapData", mapString({{5, 5, 10}, {6, 6, 10}})}},
                              {{"towers", ""}},
                              {{"towers", "0,6"}},
                              {{"arcaneShards", "1,1"}},
                              {{"numWaves", 201}},
                              {{"difficulty", 20}},
                              {{"initialSellTime", "nan"}},
                              {{"sellTimeIncrement", "-0,1"}},
                              {{"mapName", "<size=999>"}},
                              {{"mapId", 5}}};
    for (const TestForm& fault : cases)
        EXPECT_NE(ann.refusal(SAVE, with(form, fault)), "") << fault.begin()->first;
    // Unlike the invalid maps above, these are not stored at all.
    EXPECT_THAT(maps(), IsEmpty());
}

TEST_F(Playground, OnlyItsMakerCanTouchAMap) {
    // Laid over the form, this is enough for all four calls: saving needs the other fields, and
    // the rest go by the id.
    const TestForm which{{"mapId", save().id}};
    for (const char* path : {SAVE, TEST_PLAY, SUBMIT, DELETE})
        EXPECT_THAT(bob.refusal(path, with(form, which)), HasSubstr("no such map"));
    ann.ask(SUBMIT, which);
    // Submitting puts the map's contents, its name included, into a column of their own.
    EXPECT_THAT(db.find<std::string>("SELECT submitted_map FROM player_maps").value(), HasSubstr("Pier"));
    // A map that has been submitted can still be deleted by its maker.
    ann.ask(DELETE, which);
    EXPECT_THAT(maps(), IsEmpty());
}

} // namespace
} // namespace qorva::server
