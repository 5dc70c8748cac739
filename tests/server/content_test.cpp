/*
 * Checks the game data that ships with the server, and the loader's complaints when that data is
 * wrong. The first tests compute waves, the tutorial, the arcade maps and the bonus limits from
 * the loaded content and hold them against rules the data must keep. They therefore fail when
 * someone edits a content file beyond those rules, even if no code changed. The last test breaks a
 * copy of the files, one fault at a time, and reads the error.
 */
#include "core/records/enemy_kinds.h"
#include "server/rules/waves.h"
#include "server/server_test.h"

#include <fstream>
#include <set>

namespace qorva::server {
namespace {

using namespace Enemies;

TEST(ShippedContent, WavesAgreeWithTheEnemyGallery) {
    const WaveFormula& formula = shippedContent().waves;
    // The same formula with nothing but Buzz gives the plain strength of every wave, against which
    // the real waves are measured.
    WaveFormula allBuzz = formula;
    allBuzz.order = allBuzz.bosses = {BUZZ};
    std::set<int> seen;
    // The lowest and the highest difficulty, so that both ends of the range are covered.
    for (const int difficulty : {0, MAX_ENEMY_DIFFICULTY}) {
        const Scenario scenario{.num_waves = MAX_WAVES, .difficulty = difficulty};
        const std::vector<WaveData> waves = makeWaves(formula, scenario), plain = makeWaves(allBuzz, scenario);
        for (size_t i = 0; i < waves.size(); ++i) {
            const int kind = waves[i].enemyId;
            const bool boss = enemyKind(kind).isBoss;
            seen.insert(kind);
            EXPECT_EQ(waves[i].isBoss, boss) << kind;
            EXPECT_EQ(waves[i].speed, enemyKind(kind).extraFast ? 3.75f : 2.5f) << kind;
            // The factor follows the kind of enemy: where the plain wave has 100 hp, a boss has
            // 400, Magma 600 and the rest 100. `plain` is never multiplied, even in a boss's
            // place, because Buzz is no boss.
            EXPECT_EQ(waves[i].hp, plain[i].hp * (kind == MAGMA ? 6 : boss ? 4 : 1));
            EXPECT_TRUE(i == 0 || plain[i].hp > plain[i - 1].hp);
        }
    }
    // Every kind has to turn up somewhere in these waves, or the gallery would show an enemy that
    // is never met.
    EXPECT_THAT(seen, SizeIs(Enemies::COUNT));
}

TEST(ShippedContent, TheTutorialFitsItsScript) {
    const Config config = makeTutorialConfig(shippedContent());
    // The guide's camera and pointers are placed for this grid, spawn point and exit.
    EXPECT_EQ(config.gridWidth, 13);
    EXPECT_LT(config.gridHeight, 16);
    EXPECT_THAT(config.startPositions, ElementsAre(GridPosition{4, 12}));
    EXPECT_THAT(config.endPositions, ElementsAre(GridPosition{3, 1}));
    for (size_t cell = 0; cell < config.mapData.size(); ++cell) {
        // Cells are stored row by row, so the remainder is the column. Anything but rock has to
        // lie in columns 3 to 11.
        const auto col = int(cell) % config.gridWidth;
        EXPECT_TRUE(config.mapData[cell] == TileCode::ROCK || (col >= 3 && col <= 11)) << "cell " << cell;
    }
    // Each position is one corner of a 2 by 2 tower, and the other cells lie at lower indices. For
    // {4, 3} in a grid 13 wide that is cell 43 with 42, 30 and 29: columns 3 and 4, rows 2 and 3.
    // All four must be free ground.
    for (const auto [col, row] : {GridPosition{4, 3}, {6, 3}, {8, 3}, {10, 3}, {11, 6}, {9, 6}, {7, 6}, {5, 6}})
        for (const int offset : {0, 1, config.gridWidth, config.gridWidth + 1})
            EXPECT_EQ(config.mapData.at(size_t(col + row * config.gridWidth - offset)), TileCode::GROUND);
    ASSERT_GE(config.waves.size(), 12u);
    std::vector<int> tips;
    // Wave 0 is left out; the script introduces one enemy in each of the seven waves after it, in
    // this order.
    for (size_t wave = 1; wave <= 7; ++wave)
        tips.push_back(config.waves[wave].enemyId);
    EXPECT_THAT(tips, ElementsAre(SHELLY, SLITHER, GLOOM, NITRO, BOO, HAVOC, BUZZ));
    EXPECT_GE(config.initialGold, config.towers[0].cost[0] + config.towers[1].cost[1]);

    // The clock runs for half a second under the loading cover, then for four; an enemy takes one to come up.
    const WaveData& first = config.waves[0];
    const float secondsOut = 4.5f - config.initialTime;
    // The last enemy of the first wave must have set out before that time is up. Ten enemies have
    // nine gaps between them, hence the - 1.
    EXPECT_LT(first.spacing * float(first.numToSpawn - 1), secondsOut);
    // Enemies walk from row 12 towards row 1, so the foremost may cover at most 4 rows. At a speed
    // of 2.5 that is 1.6 seconds of walking.
    EXPECT_GE(float(config.startPositions.at(0).row) - (secondsOut - 1) * first.speed, 8) << "clear of the towers";
}

TEST(ShippedContent, TheArcadeHasThirtyDifferentIslandsWithRoomToBuild) {
    std::set<std::vector<int>> shapes;
    for (const auto& [id, stage] : shippedContent().stages) {
        const Scenario& map = stage.scenario;
        shapes.insert(map.map_data);
        std::vector<int> taken = map.map_data;
        int towers = 0;
        for (size_t cell = 0, up = size_t(map.grid_width); cell + up + 1 < taken.size(); ++cell) {
            // Packs 2 by 2 squares greedily and marks their cells as taken, so none is counted
            // twice. The count is a lower bound: a cleverer layout may fit more, never fewer.
            if (!taken[cell] && !taken[cell + 1] && !taken[cell + up] && !taken[cell + up + 1]) {
                taken[cell] = taken[cell + 1] = taken[cell + up] = taken[cell + up + 1] = 1;
                ++towers;
            }
        }
        EXPECT_GE(towers, 20) << map.description;
    }
    EXPECT_THAT(shippedContent().stages, SizeIs(90));
    // Stages may share a map, so the set compares the map data alone: 90 stages come down to 30
    // shapes.
    EXPECT_THAT(shapes, SizeIs(30));
}

TEST(ShippedContent, NoBonusCanStopTimeOrTheEnemies) {
    const Content& content = shippedContent();
    // The relic's last value times 1.96875. A value of 40 counts as 78.75, which leaves less than
    // 21.25 for the power-up.
    const auto best = [&](int relic) { return content.relics[size_t(relic)].upgradeValues.back() * (2 - 1 / 32.f); };
    for (const auto& [relic, index] : {std::pair{RelicType::ATTACK_SPEED, PowerUp::FIRE_RATE},
                                       {RelicType::UPGRADE_SPEED, PowerUp::UPGRADE_SPEED},
                                       {RelicType::SELL_SPEED, PowerUp::SELL_SPEED}}) {
        // Power-up ids start at 1 while the enum starts at 0, hence index + 1.
        const auto powerUp = std::ranges::find(content.powerUps, index + 1, &GameUpgradeItem::id);
        // These bonuses are percentages taken off a duration, so a sum of 100 would leave no time
        // at all.
        EXPECT_LT(best(relic) + powerUp->upgradeValues.back(), 100);
    }
    // The slowdown is a share of the enemy's speed; at 1 the enemy would stand still.
    EXPECT_LT(content.battle.towers[Towers::FROST_TOWER].special1.back() * (1 + best(RelicType::SLOW_INCREASE) / 100),
              1);
}

TEST(ContentFiles, FaultsAreReportedWithTheirFileAndLine) {
    const struct {
        std::string file, good, bad, complaint;
    } cases[] = {
        {"towers.txt", "shot_speed = 14", "shot_speed = fast", "\"fast\" is not a number"},
        {"towers.txt", "   80  160\n", "\n", "expected 6 number(s)"},
        {"towers.txt", "shot_speed = 14", "", "\"shot_speed\" is missing"},
        {"tournaments.txt", "min_level = 10", "min_levle = 10", "\"min_levle\" means nothing"},
        {"tournaments.txt", "maps = crown", "maps = clown", "no map named \"clown\""},
        {"maps.txt", "...E########.", "...E#########", "touches the edge"},
        {"maps.txt", "...#########.", ".............", "each with a way"},
        {"maps.txt", "...#########.", "...###.", "differ in length"},
        {"arcade.txt", "[stage 1.2]", "[stage 1.12]", "numbered in order"},
        {"arcade.txt", "more_difficulty = 11", "more_difficulty = 19", "too hard"},
        {"shop.txt", "[card 2]", "[card 1]", "comes twice"},
        {"waves.txt", "order = buzz", "order = fuzz", "is not one of"},
    };
    for (const auto& [file, good, bad, complaint] : cases) {
        // A fresh copy for each case, so faults do not pile up and the shipped files stay
        // untouched.
        const DataFolder copy;
        std::filesystem::copy(contentFolder(), copy.path);
        std::string text = readFile(copy.path / file).value();
        // `good` has to occur word for word in the shipped file, since a failed find makes replace
        // throw; a change to the content may mean changing this table too. The stream is a
        // temporary, so the file is written and closed before loadContent reads it.
        std::ofstream{copy.path / file} << text.replace(text.find(good), good.size(), bad);
        EXPECT_THAT([&] { loadContent(copy.path); }, testing::ThrowsMessage<std::runtime_error>(
                                                         AllOf(HasSubstr(file + ", line "), HasSubstr(complaint))));
    }
}

} // namespace
} // namespace qorva::server
