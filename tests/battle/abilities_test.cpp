/*
 * Drives the shard abilities through the panel a player taps, then reads the outcome from the HUD
 * and the managers. The constructor grants 20 shards through an upgrade slot, which has to be in
 * the data store before a test opens its battle. Balances are therefore 20 minus what was charged,
 * and an unchanged balance is how a refused activation shows.
 */
#include "battle/battle_fixture.h"
#include "battle/hud/sidebar_game_stats.h"

#include <gmock/gmock.h>

namespace qorva {
namespace {

struct AbilitiesTest : testing::Test, BattleFixture {
    AbilitiesTest() {
        dataStore().gameUpgrades.resize(PowerUp::COUNT);
        dataStore().gameUpgrades[PowerUp::STARTING_SHARDS] = 20;
    }
    void use(int ability) {
        tap("#ArcaneShardsButton");
        tap(fmt::format("#Ability{}", ability));
        tap("Activate");
    }
    std::string textIn(const char* name) { return object(name).findComponent<Text>()->text(); }
    std::string shards() { return textIn("ArcaneShardsButton"); }
};

TEST_F(AbilitiesTest, RewardsArePaidOnArrivalWhateverOrderTheyAreListedIn) {
    std::ranges::reverse(config.arcaneShards);
    config.waves.assign(6, testWave());
    openBattle();
    tap("#ArcaneShardsButton");
    EXPECT_TRUE(sees("Adds 20 seconds."));
    EXPECT_THAT(illegibleTexts(), testing::IsEmpty());

    battle->topBanner->pauseTimer();
    use(Ability::BONUS_TIME);
    use(Ability::LIVES);
    use(Ability::POINTS);
    // Shards are charged at once but the lives are credited on arrival, so the count is still 5
    // here and 5 + 2 = 7 after the wait.
    EXPECT_EQ(battle->topBanner->lives, 5);
    wait(1.1f);
    EXPECT_EQ(textIn("TimeValue"), "618");
    EXPECT_EQ(battle->topBanner->lives, 7);
    EXPECT_EQ(battle->topBanner->score, 12);

    battle->sidebarGameStats->enemiesKilled = 5;
    see("Adds 21 points.");
    use(Ability::POINTS);
    EXPECT_EQ(shards(), "4") << "1 + 2 + 5 + 8 spent";
    // Only 4 shards remain and the last purchase of points cost 8, so this one buys nothing: the
    // score stops at 12 + 21 = 33.
    use(Ability::POINTS);
    use(Ability::GOLD);
    wait(1.5f);
    EXPECT_EQ(battle->topBanner->score, 33);
    EXPECT_EQ(battle->topBanner->gold, 200);
    EXPECT_EQ(shards(), "2");
}

TEST_F(AbilitiesTest, ASalvoHalvesEveryEnemyAndThenCoolsDownExceptWhilePaused) {
    config.waves[0] = testWave(Enemies::BUZZ, 1, 100);
    openBattle();
    Enemy& enemy = sendWave();
    use(Ability::NUKE);
    wait(1);
    EXPECT_NEAR(enemy.visibleHp, 50, 0.01);

    // Time spent in the pause menu must not shorten the cooldown. The salvo after it is refused,
    // and the balance stays at 20 - 3 = 17.
    tap("#PauseButton");
    wait(40);
    tap("Resume");
    use(Ability::NUKE);
    EXPECT_EQ(shards(), "17");
    tap("#CloseAbilities");
    wait(29);
    use(Ability::NUKE);
    EXPECT_EQ(shards(), "14");
}

TEST_F(AbilitiesTest, AFreezeHoldsEnemiesAndTheClockButNotTheTowers) {
    // Enough hit points to outlast several shots of 10 damage, so the enemy is still there to be
    // compared after the thaw.
    config.waves[0].hp = 1000;
    openBattle();
    Enemy& enemy = sendWave();
    wait(2);
    use(Ability::FREEZE_TIME);
    const Vec3 frozenAt = enemy.position();
    const float frozenTime = battle->topBanner->gameplayTime;
    Tower& tower = addTower(Towers::PELLET_TOWER, 4, 9);
    tower.radius = 5;
    wait(4.8f);
    EXPECT_EQ(enemy.position(), frozenAt);
    EXPECT_EQ(battle->topBanner->gameplayTime, frozenTime);
    EXPECT_GT(tower.shotsFired, 3);
    wait(0.5f);
    EXPECT_NE(enemy.position(), frozenAt);
}

TEST_F(AbilitiesTest, PausingAtAnyMomentOfAFreezeNeitherFreesNorStrandsTheEnemies) {
    // The freeze lasts five seconds, so these moments fall early in it, near its end and after it.
    // Only the first still holds the enemies after Resume.
    for (const float delay : {0.5f, 4.5f, 5.2f}) {
        SCOPED_TRACE(delay);
        openBattle();
        use(Ability::FREEZE_TIME);
        wait(delay);
        tap("#PauseButton");
        wait(10);
        EXPECT_TRUE(battle->enemyManager->isPaused());
        tap("Resume");
        step();
        EXPECT_EQ(battle->enemyManager->isPaused(), delay < 4);
        wait(4.2f);
        EXPECT_FALSE(battle->enemyManager->isPaused());
    }
}

TEST_F(AbilitiesTest, AnUnknownAbilityCostsNothingAndNoneAtAllLeaveThePanelEmpty) {
    config.arcaneShards = {{9, "Mystery", "Does {0}.", 1}};
    openBattle();
    use(9);
    EXPECT_TRUE(sees("Does {0}."));
    EXPECT_EQ(shards(), "20");

    config.arcaneShards.clear();
    openBattle();
    tap("#ArcaneShardsButton");
    EXPECT_FALSE(sees("Activate"));
}

} // namespace
} // namespace qorva
