/*
 * Follows enemies from spawn to exit, death or pool, with most tests sending a wave early and
 * steering the enemy by hand instead of using towers. Damage comes in two parts: doDamage
 * announces a shot in flight, while hit and shotLanded deliver it. The announced part decides
 * whether an enemy may still cost a life, so the order of these calls matters. Results are read
 * from the enemy, the banner and the action log stripped of its times.
 */
#include "battle/battle_fixture.h"
#include "battle/hud/sidebar_game_stats.h"

#include <gmock/gmock.h>

namespace qorva {
namespace {

using testing::ElementsAre;

struct EnemyTest : testing::Test, BattleFixture {
    void waitForArrival() {
        waitUntil("the field to empty", [&] { return enemies().empty(); });
    }
};

TEST_F(EnemyTest, EveryKindWalksItsWayAndCostsALife) {
    for (int kind = 0; kind < std::ssize(ENEMY_KINDS); ++kind) {
        SCOPED_TRACE(kind);
        config.waves[0] = testWave(kind);
        openBattle();
        EXPECT_TRUE(sees(std::string(ENEMY_KINDS[size_t(kind)].displayName)));
        // These two kinds walk from the exit to the spawn point, so the start column and the final
        // x swap ends.
        const bool backwards = kind == Enemies::BOO || kind == Enemies::SPOOK;
        Enemy& enemy = sendWave();
        const float start = gameTime();
        EXPECT_EQ(enemy.currCol, backwards ? 14 : 1);
        waitForArrival();

        EXPECT_EQ(enemy.position().x, backwards ? 1.5f : 14.5f);
        // The walk covers 13 cells, which takes 6.5 seconds at speed 2. The expected 7.6 therefore
        // includes about a second in which the enemy is not yet crossing the field.
        EXPECT_NEAR(gameTime() - start, kind == Enemies::NITRO ? 7.2f : 7.6f, 0.25f);
        EXPECT_NEAR(enemy.speed, kind == Enemies::NITRO ? 2.26f : 2, 1e-4);
        EXPECT_EQ(battle->topBanner->lives, 4);
        EXPECT_EQ(actions(), fmt::format("e|0,x|0|{},", kind));
    }
}

TEST_F(EnemyTest, WavesShareTheirBonusAndTakeTheSpawnPointsInTurn) {
    setMap(config, {"S..........E", "............", "S..........."});
    config.waves[0] = testWave(Enemies::BUZZ, 4, 100);
    dataStore().gameUpgrades.resize(PowerUp::COUNT);
    dataStore().gameUpgrades[PowerUp::ENEMY_HIT_POINTS] = 20;
    openBattle();
    EXPECT_TRUE(sees("120 HP"));

    battle->topBanner->spawnNextWaveEarly(10);
    std::vector<int> rows, bonuses;
    for (size_t count = 1; count <= 4; ++count) {
        waitUntil("a spawn", [&] { return enemies().size() == count; });
        rows.push_back(enemies().back()->currRow);
        bonuses.push_back(enemies().back()->bonusPoints);
    }
    // setMap reads the rows from the bottom up, so the spawn point on row 1 is listed before the
    // one on row 3.
    EXPECT_THAT(rows, ElementsAre(1, 3, 1, 3));
    // A bonus of 10 over four enemies is shared in portions rounded up to 3, and the last enemy
    // gets the 1 that is left, so the total stays 10.
    EXPECT_THAT(bonuses, ElementsAre(3, 3, 3, 1));
    EXPECT_FLOAT_EQ(enemies()[0]->visibleHp, 120);
    EXPECT_FLOAT_EQ(enemies()[0]->points, 13 * 1.25f);
}

TEST_F(EnemyTest, APauseWithinAPauseKeepsTheWavesSpacing) {
    config.waves[0] = testWave(Enemies::BUZZ, 5);
    openBattle();
    Enemy& first = sendWave();
    wait(1.5f);
    const Vec3 stoppedAt = first.position();
    battle->enemyManager->pauseEnemies();
    wait(5);
    // The second pause must neither need its own unpause nor overwrite the time left until the
    // next spawn. The third enemy is due 2 seconds after the first: 1.5 had passed before the
    // pause, so it is missing at 1.9 and present at 2.1.
    battle->enemyManager->pauseEnemies();
    wait(1);
    EXPECT_EQ(first.position(), stoppedAt);

    battle->enemyManager->unpauseEnemies();
    wait(0.4f);
    EXPECT_EQ(enemies().size(), 2u);
    wait(0.2f);
    EXPECT_EQ(enemies().size(), 3u);
}

TEST_F(EnemyTest, ADoomedEnemyWaitsAtTheExitAndDiesWithTheLastShotEvenIfRoundingSparesIt) {
    openBattle();
    Enemy& enemy = sendWave();
    // Announces damage equal to all 20 hit points, so the enemy counts as doomed and must not take
    // a life, though 12 seconds are ample to reach the exit.
    enemy.doDamage(20);
    wait(12);
    EXPECT_EQ(battle->topBanner->lives, 5);
    ASSERT_EQ(enemies().size(), 1u);

    // Leaves 0.0001 hit points, so the hit reports no kill. shotLanded then settles the death that
    // was announced.
    EXPECT_FALSE(enemy.hit(19.9999f));
    EXPECT_TRUE(enemy.shotLanded());
    EXPECT_EQ(actions(), "e|0,k|0|0,");
    EXPECT_TRUE(sees("+3"));
}

TEST_F(EnemyTest, AnArrivedEnemyReturnsToItsPoolOnceNoShotIsInFlight) {
    openBattle();
    Enemy& enemy = sendWave();
    enemy.hit(5);
    enemy.doDamage(1);
    waitForArrival();
    wait(3);
    EXPECT_TRUE(enemy.isActive());
    enemy.hit(1);
    enemy.shotLanded();
    step(2);
    EXPECT_FALSE(enemy.isActive());
}

TEST_F(EnemyTest, AShotInFlightCannotKillAnEnemyThatHasCostALife) {
    openBattle();
    const int gold = battle->topBanner->gold;
    Enemy& enemy = sendWave();
    enemy.hit(15); // a splash, which predicts nothing
    // Announced damage is 10 of 20, so the enemy is not doomed and still costs a life, although
    // only 5 hit points are really left.
    enemy.doDamage(10);
    waitForArrival();
    EXPECT_EQ(battle->topBanner->lives, 4);

    EXPECT_FALSE(enemy.hit(10));
    EXPECT_FALSE(enemy.shotLanded());
    step(2);
    EXPECT_EQ(actions(), "e|0,x|0|0,");
    EXPECT_EQ(battle->topBanner->gold, gold);
    EXPECT_EQ(battle->topBanner->score, 0);
    EXPECT_FALSE(sees("+3"));
    wait(2);
    EXPECT_FALSE(enemy.isActive());
}

TEST_F(EnemyTest, ARisingEnemyWalksRoundATowerBuiltInItsWay) {
    openBattle();
    Enemy& enemy = sendWave();
    const PathStep planned = battle->mapManager->paths(false).step(1, 6);
    // The row follows the first planned step, so the tower blocks the route whichever way round it
    // was going to lead.
    addTower(Towers::VOLCANO_TOWER, 3, planned.y > 0 ? 7 : 6);
    waitUntil("the enemy to arrive", [&] {
        EXPECT_FALSE(battle->mapManager->isTowerAtThisColRow(enemy.currCol, enemy.currRow));
        return enemies().empty();
    });
}

TEST_F(EnemyTest, TheClockBeepsSendsTheWavesAndKeepsTheGameLengthAfterTheLast) {
    config.initialTime = 5;
    config.waves = {testWave(Enemies::BUZZ, 2), testWave()};
    config.waves[0].timeBetweenWaves = 4;
    // At this speed the second wave is still walking when the clock shows 0:20, so only the first
    // wave can count as cleared.
    config.waves[1].speed = 0.1f;
    dataStore().gameUpgrades.resize(PowerUp::COUNT);
    dataStore().gameUpgrades[PowerUp::WAVE_TIME] = 1;
    openBattle();
    see("Wave 2 / 2");
    step();
    EXPECT_THAT(HistoryManager::getAllActions(), testing::MatchesRegex(R"(e\|5\.0\|0,e\|6\.0\|0,e\|12\.[01]\|1,)"));
    EXPECT_EQ(timesPlayed(GameAudio::COUNDOWN_BEEP), 3);

    see("0:20");
    EXPECT_EQ(object("TimeValue").get<Text>()->text(), "");
    EXPECT_EQ(battle->sidebarGameStats->wavesCleared(), 1);
}

} // namespace
} // namespace qorva
