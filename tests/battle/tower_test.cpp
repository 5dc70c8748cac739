/*
 * Towers are placed in real battles, and their damage, timing, slowing, teleporting, sale and
 * panel figures are checked against worked values. Upgrades and relics are written to the data
 * store, and prices and waves to the config, before a battle opens. Much of the behaviour takes
 * game time, so the tests wait out upgrades, sales and flights before they look again. Random
 * critical hits are switched off in the fixture to keep the numbers exact.
 */
#include "battle/battle_fixture.h"
#include "battle/hud/sidebar_game_stats.h"
#include "battle/hud/tower_figures.h"

#include <gmock/gmock.h>

namespace qorva {
namespace {

using testing::IsEmpty;

struct TowerTest : testing::Test, BattleFixture {
    TowerTest() {
        dataStore().gameUpgrades.resize(PowerUp::COUNT);
        // No critical hits, unless a test asks for them.
        dataStore().relicUpgrades.assign(Towers::COUNT, {0, 0, 0, 0, 0, 0, -3, 0, 0});
    }
    static float& relic(int kind, int column) { return dataStore().relicUpgrades[size_t(kind)][size_t(column)]; }
    float slowAt(int col, int row) { return battle->mapManager->tile(col, row).getSpeedReduction(); }
    void waitForShot(const Tower& tower) {
        waitUntil("a shot", [&] { return tower.shotsFired > 0; });
    }
    /// The labels of the tower panel's rows that run into their values.
    std::vector<std::string> crowdedFigures() {
        std::vector<std::string> crowded;
        for (const auto& row : object("InfoPanel").find("Figures")->children()) {
            if (!row->isActive())
                continue;
            Text& label = *row->find("Desc")->get<Text>();
            Text& value = *row->find("Value")->get<Text>();
            const float labelEnd = label.widget().screenRect().min.x + label.layout().size.x;
            const float valueStart = value.widget().screenRect().max.x - value.layout().size.x;
            if (labelEnd >= valueStart)
                crowded.push_back(label.text());
        }
        return crowded;
    }
};

TEST_F(TowerTest, PowerUpsRelicsAndASurgeAllRaiseTheStats) {
    // Power-up and relic percentages are added before they are applied: 10 + 20 raises a damage of
    // 10 to 13, where multiplying them in turn would give 13.2. The relic's 50 against bosses then
    // makes 13 * 1.5 = 19.5.
    dataStore().gameUpgrades[PowerUp::DAMAGE] = 10;
    dataStore().gameUpgrades[PowerUp::FIRE_RATE] = 5;
    dataStore().relicUpgrades[Towers::RAPID_TOWER] = {20, 15, 100, 0, 0, 50, 0, 0, 5};
    relic(Towers::SURGE_TOWER, RelicType::SURGE_COLUMN) = 10;
    config.towers[Towers::SURGE_TOWER].radius = {1, 1, 1};
    openBattle();
    Tower& tower = addTower(Towers::RAPID_TOWER, 6, 9);
    EXPECT_FLOAT_EQ(tower.damage, 13);
    EXPECT_FLOAT_EQ(tower.damageToBosses, 19.5f);
    EXPECT_FLOAT_EQ(tower.shootTimeInterval, 0.8f);

    Tower& surge = addTower(Towers::SURGE_TOWER, 8, 9);
    EXPECT_FLOAT_EQ(tower.damage, 13 * 1.45f);
    tap("cell:6,9");
    // The 75.0 is the number of shots per minute, 60 / 0.8.
    EXPECT_TRUE(sees("18.2") && sees("75.0"));
    // A surge tower lends nothing while it is being upgraded, so the neighbour falls back to 13
    // and gets the larger boost once the upgrade is over.
    surge.upgrade();
    EXPECT_FLOAT_EQ(tower.damage, 13);
    wait(1.1f);
    EXPECT_FLOAT_EQ(tower.damage, 13 * 1.65f);

    tower.upgrade();
    step();
    EXPECT_FLOAT_EQ(tower.damage, 26 * 1.65f) << "an upgrade sped up by 100 % takes no time";
}

TEST_F(TowerTest, ABoostThatArrivesDuringAnUpgradeDoesNotChangeItsLength) {
    openBattle();
    Tower& tower = addTower(Towers::PELLET_TOWER, 6, 9);
    tower.upgrade();
    // The boost arrives while the upgrade is running. After 1.1 seconds the upgrade must be
    // finished on its original schedule, and the damage must include both the new level and the
    // boost.
    addTower(Towers::SURGE_TOWER, 8, 8);
    wait(1.1f);
    EXPECT_FALSE(tower.isUpgrading);
    EXPECT_FLOAT_EQ(tower.damage, 26);
}

TEST_F(TowerTest, AShotIsPredictedAtOnceAndHurtsWhenItLands) {
    // Together with the 3 that the fixture's -3 cancels, 97 makes 100, so every shot is critical
    // and the damage is certain.
    relic(Towers::PELLET_TOWER, RelicType::CRIT_CHANCE) = 97;
    relic(Towers::PELLET_TOWER, RelicType::CRIT_DAMAGE) = 25;
    relic(Towers::PELLET_TOWER, RelicType::DAMAGE_TO_BOSSES) = 100;
    config.waves[0] = testWave(Enemies::HAVOC, 1, 50);
    openBattle();
    Tower& tower = addTower(Towers::PELLET_TOWER, 6, 8);
    Enemy& boss = sendWave();
    waitForShot(tower);
    // The hidden hit points fall as soon as the shot is fired, the visible ones when it lands. The
    // shot takes 30 of the 50, so the second one is enough for the remaining 20.
    EXPECT_FLOAT_EQ(boss.hiddenHp, 20);
    EXPECT_FLOAT_EQ(boss.visibleHp, 50);
    wait(0.5f);
    EXPECT_FLOAT_EQ(boss.visibleHp, 20);

    waitUntil("the kill", [&] { return tower.kills == 1; });
    EXPECT_EQ(tower.shotsFired, 2);
    wait(1.6f);
    EXPECT_EQ(object("ArcaneShardsButton").findComponent<Text>()->text(), "3");
}

TEST_F(TowerTest, AShotAtADeadEnemyLeavesTheNextUserOfItsObjectAlone) {
    // The slow projectile is still in the air when its target dies, and the long timer keeps the
    // tower from firing a second one that could hurt the enemy by right.
    config.towers[Towers::PELLET_TOWER].projectileSpeed = 0.5f;
    config.towers[Towers::PELLET_TOWER].shotTimer[0] = 100;
    openBattle();
    Tower& tower = addTower(Towers::PELLET_TOWER, 6, 8);
    Enemy& enemy = sendWave();
    waitForShot(tower);
    enemy.hit(100);

    // Brings the same object back as a new enemy while the old shot is still under way. Pausing
    // the enemies keeps it within reach, yet after 20 seconds it must have its full 20 hit points
    // and the shot must be gone.
    enemy.setActive(true);
    enemy.spawn(0, 0, {4, 6});
    battle->enemyManager->pauseEnemies();
    wait(20);
    EXPECT_EQ(enemy.visibleHp, 20);
    EXPECT_FALSE(object("BasicBullet").isActive());
}

TEST_F(TowerTest, ShellsAndSpikesHurtACrowd) {
    config.waves[0] = testWave(Enemies::SLITHER, 3, 10);
    // Without spacing the three enemies walk on top of each other, so a single blow must kill them
    // together: the count is already 3 when the first kill is noticed.
    config.waves[0].spacing = 0;
    config.waves[0].speed = 0.5f;
    for (const int kind : {Towers::CANNON_TOWER, Towers::SPIKE_TOWER}) {
        SCOPED_TRACE(kind);
        openBattle();
        Tower& tower = addTower(kind, 3, 8);
        sendWave();
        waitUntil("a kill", [&] { return tower.kills > 0; });
        EXPECT_EQ(tower.kills, 3);
        EXPECT_EQ(battle->sidebarGameStats->enemiesKilled, 3);
    }
}

TEST_F(TowerTest, TheStrongestFrostCountsWhileItsTowerIsIdleAndSomeEnemiesIgnoreIt) {
    config.waves = {testWave(), testWave(Enemies::SHELLY), testWave()};
    openBattle();
    addTower(Towers::FROST_TOWER, 3, 9);
    Tower& strong = addTower(Towers::FROST_TOWER, 3, 4);
    strong.upgrade();
    // Only the strong tower reaches this cell, and it does not slow while it is being upgraded.
    EXPECT_EQ(slowAt(3, 2), 0);
    wait(1.1f);
    // Both towers reach this cell. The larger reduction of 0.5 counts, and the 0.3 of the other is
    // not added to it.
    EXPECT_EQ(slowAt(3, 6), 0.5f);
    EXPECT_EQ(slowAt(1, 6), 0) << "a spawn point";

    // The first wave is sent before the second, so the second reference is the enemy that ignores
    // frost. At a speed of 2 a reduction of 0.5 leaves 1, while the other keeps its 2.
    Enemy &slowed = sendWave(), &immune = sendWave();
    wait(1.5f);
    EXPECT_FLOAT_EQ(slowed.speedAfterReduction, 1);
    EXPECT_FLOAT_EQ(immune.speedAfterReduction, 2);

    // The sale switches the strong tower's frost off as soon as it begins, so the weaker tower
    // takes over where both reach. Cancelling must restore both the reduction and the frozen look.
    battle->towerManager->sellTower(strong);
    EXPECT_EQ(slowAt(3, 6), 0.3f);
    EXPECT_FALSE(battle->mapManager->tile(3, 2).frozenTile);
    battle->towerManager->cancelSellTower(strong);
    EXPECT_EQ(slowAt(3, 6), 0.5f);
    EXPECT_TRUE(battle->mapManager->tile(3, 2).frozenTile);
}

TEST_F(TowerTest, ATeleportSendsOneEnemyBackAndCannotBeSoldMeanwhile) {
    config.towers[Towers::TELEPORT_TOWER].shotTimer[0] = 20;
    dataStore().gameUpgrades[PowerUp::TELEPORT_RECHARGE] = 15;
    openBattle();
    Tower& tower = addTower(Towers::TELEPORT_TOWER, 9, 8);
    Enemy& enemy = sendWave();
    waitUntil("the pull", [&] { return tower.creepsTeleported == 1; });
    // During the pull the enemy can still be given predicted damage, but a landing hit is turned
    // away. The prediction has to be undone on arrival, or the enemy would stay at 15 hidden hit
    // points with nothing left to take them.
    enemy.doDamage(5);
    EXPECT_FALSE(enemy.hit(100));
    battle->towerManager->sellTower(tower);
    EXPECT_FALSE(tower.isSelling);

    wait(1.7f);
    EXPECT_EQ(enemy.currCol, 1);
    EXPECT_EQ(enemy.hiddenHp, 20);
    // The recharge of 20 seconds is shortened by 15 %, which gives 17.
    EXPECT_EQ(object("Countdown").get<WorldText>()->text(), "17");

    battle->towerManager->sellTower(tower);
    wait(1.1f);
    EXPECT_THAT(battle->towerManager->towers(), IsEmpty()) << "the ignored sale must not have slowed this one";
}

TEST_F(TowerTest, ASaleRefundsAllBeforeTheFirstWaveThenHalfAndEachIsSlower) {
    openBattle();
    // Measures in game time, from the tap to the moment the tower is gone.
    const auto sellAndTime = [&] {
        tap("Sell");
        const float start = gameTime();
        waitUntil("the sale", [&] { return battle->towerManager->towers().empty(); });
        return gameTime() - start;
    };
    dragTower(Towers::PELLET_TOWER, 10, 10);
    tap("Sell");
    see("SELLING");
    tap("Cancel");
    // The cancelled sale must not make this one slower, so it still takes one second. The full
    // price comes back and the tower no longer counts as built.
    EXPECT_NEAR(sellAndTime(), 1, 0.05);
    EXPECT_EQ(battle->topBanner->gold, 100);
    EXPECT_EQ(battle->towerManager->getTowersBuilt(), 0);
    EXPECT_FALSE(sees("Pellet Tower"));

    dragTower(Towers::VOLCANO_TOWER, 10, 10);
    tap("Upgrade");
    see("UPGRADING");
    sendWave();
    EXPECT_NEAR(sellAndTime(), 1.5, 0.05);
    // Building for 10 and upgrading for 15 makes 25. Half of that is 12.5, rounded up to 13.
    EXPECT_EQ(battle->topBanner->gold, 100 - 25 + 13);
    EXPECT_EQ(battle->towerManager->getTowersSold(), 1);
    // The cancelled sale leaves no entry. The last number of a sale is the tower's level counted
    // from 0, so the upgraded tower is sold with 1.
    EXPECT_EQ(actions(), "b|0,s|0|0,b|6,u|6|0,e|0,s|6|1,");
}

TEST_F(TowerTest, TheShownRefundHalvesWhenTheFirstWaveGoesOut) {
    openBattle();
    dragTower(Towers::CANNON_TOWER, 10, 10);
    const auto refund = [&] { return object("SellButton").find("Value")->get<Text>()->text(); };
    EXPECT_EQ(refund(), "10");
    sendWave();
    // The step gives the open panel a frame in which to show the new refund.
    step();
    EXPECT_EQ(refund(), "5");
    tap("Sell");
    waitUntil("the sale", [&] { return battle->towerManager->towers().empty(); });
    EXPECT_EQ(battle->topBanner->gold, 100 - 10 + 5);
}

TEST_F(TowerTest, ThePanelShowsEachKindsOwnFigures) {
    const std::vector<std::vector<std::string>> expected = {
        {"Attack Damage", "10.0", "Radius", "Shots Per Minute", "60.0", "Kills"},
        {"Rapid Tower", "Level 1"},
        {"Cannon Tower", "Kills"},
        {"Spike Tower", "Kills"},
        {"Slow", "30%", "Radius"},
        {"Power", "+10.0% Damage"},
        {"Damage Per Lava", "Lava Per Minute", "Current Lava", "Kills"},
        {"Charge Time", "30.0 seconds", "Creeps Teleported"}};
    ASSERT_EQ(expected.size(), size_t(Towers::COUNT)) << "the texts of each kind's panel, in the order of the kinds";
    config.towers[Towers::TELEPORT_TOWER].shotTimer = {30, 26, 22};
    // 20 are left once one of each kind is built.
    config.initialGold = Towers::COUNT * config.towers[0].cost[0] + 20;
    openBattle();
    for (int kind = 0; kind < Towers::COUNT; ++kind) {
        // Columns and rows are two apart because a tower is two cells wide and high. Kinds 0 to 4
        // fill the row at 8 and the others begin again at column 4 in the row at 10.
        dragTower(kind, 4 + 2 * (kind % 5), 8 + 2 * (kind / 5));
        EXPECT_THAT(texts(), testing::IsSupersetOf(expected[size_t(kind)]));
        EXPECT_LE(towerFigures(*battle->towerManager->towers().back()).size(), MOST_TOWER_FIGURES) << kind;
        EXPECT_THAT(illegibleTexts(), IsEmpty());
        EXPECT_THAT(crowdedFigures(), IsEmpty());
    }

    tap("Upgrade");
    // Waits for the upgrade to end, when the panel offers the sale again. The price of the next
    // level is then shown in red because the gold does not cover it.
    see("Sell");
    EXPECT_EQ(object("UpgradeButton").find("Value")->get<Text>()->style().color, Color::bytes(255, 95, 95));
    tap("Upgrade");
    EXPECT_FALSE(sees("UPGRADING")) << "5 gold are left";
    battle->mainManager->earnGold(25);
    tap("Upgrade");
    see("Sell");
    EXPECT_TRUE(sees("Level 3"));
    EXPECT_FALSE(sees("Upgrade"));
}

} // namespace
} // namespace qorva
