/*
 * Plays whole battles by touch and checks what ties the parts together: loading and refusing a
 * configuration, the build bar, the game speed, the resume countdown and early wave calls. Most
 * tests change the configuration or data store first, because a battle takes these over when it
 * opens. Taps and waits then move the game along, and the action log or the banner shows what
 * really happened.
 */
#include "battle/battle_fixture.h"
#include "battle/hud/tower_selection_menu.h"
#include "core/records/enemy_kinds.h"

#include <gmock/gmock.h>

namespace qorva {
namespace {

using testing::IsEmpty;

struct MainManagerTest : testing::Test, BattleFixture {};

TEST_F(MainManagerTest, ABattleIsPlayedByTouchFromTheLoadScreenToThePostedScore) {
    openBattle();
    EXPECT_EQ(server.last("getTournamentGameDetails")["tournId"], "7");
    dragTower(Towers::PELLET_TOWER, 6, 9);
    tap("Upgrade");
    see("Level 2");
    tap("Next Wave");
    wait(3.1f);
    see("Bonus Points +2");
    tap("Next Wave");
    // The score is two enemies at 10 points plus the bonus of 2. The scripted result holds rank 1,
    // counted from zero, which reads as 2nd.
    see("You cleared all the enemies!  Great Job!! Your score is 22 and you are currently in 2nd place out of 12");
    EXPECT_THAT(illegibleTexts(), IsEmpty());

    EXPECT_EQ(actions(), "b|0,u|0|0,n|0|0,e|0,k|0|0,n|1|2,e|1,k|1|2,z|3,");
    const auto& post = server.last("saveScore");
    EXPECT_EQ(post["actions"], HistoryManager::getAllActions());
    EXPECT_EQ(post["score"], "22");
    EXPECT_EQ(post["scoreId"], "42");
    // The upgrade raises the damage from 10 to 20, the hit points of each enemy, so every shot
    // kills.
    EXPECT_EQ(post["shotsFired"], "2");
    EXPECT_EQ(post["creepsKilled"], "2");
    EXPECT_EQ(battle->topBanner->gold, 100 - 10 - 15 + 2 * 3);

    wait(1);
    tap("Back To Lobby");
    waitUntil("the lobby", [&] { return scene().name() == LOBBY_SCENE; });
    // The score was posted when the battle ended, so going back to the lobby must not post it
    // again.
    EXPECT_EQ(server.count("saveScore"), 1);
}

TEST_F(MainManagerTest, AConfigurationThatCannotBePlayedIsRefusedAndCanBeAskedForAgain) {
    // Each entry spoils one thing in an otherwise playable configuration. Index 3 lies in the ring
    // of rock, as does column 15 of 16. A side of 65,536 gives 2^32 cells, which does not fit in
    // 32 bits, so a plain int product cannot be trusted to check the size. Tower id 1 duplicates
    // that of the second tower.
    const std::function<void(Config&)> flaws[] = {
        [](Config& c) { c.mapData.pop_back(); },
        [](Config& c) { c.mapData[3] = TileCode::GROUND; },
        [](Config& c) { c.gridWidth = c.gridHeight = 1 << 16; },
        [](Config& c) { c.startPositions.clear(); },
        [](Config& c) { c.endPositions[0].col = 15; },
        [](Config& c) { c.endPositions[0].row = -1; },
        [](Config& c) { c.lives = 0; },
        [](Config& c) { c.waves.clear(); },
        [](Config& c) { c.waves[1].enemyId = int(ENEMY_KINDS.size()); },
        [](Config& c) { c.waves[1].speed = 0; },
        [](Config& c) { c.waves[1].numToSpawn = 0; },
        [](Config& c) { c.towers[0].id = Towers::COUNT; },
        [](Config& c) { c.towers[0].id = 1; },
        [](Config& c) { c.towers[1].radius.pop_back(); },
        [](Config& c) { c.towers[2].projectileSpeed = 0; },
        [](Config& c) { c.towers[Towers::FROST_TOWER].special2.clear(); },
    };
    for (const auto& flaw : flaws) {
        SCOPED_TRACE(&flaw - flaws);
        // Starts afresh each time, so that a refusal can only come from the flaw being tried.
        config = testConfig();
        flaw(config);
        openScene();
        see("Unable to load the tournament details");
        // A refused configuration must not be left behind in the scene.
        EXPECT_THAT(battle->config.mapData, IsEmpty());
    }
    server.disconnect("getTournamentGameDetails");
    tap("Retry");
    see("Unable to load the tournament details");
    server.answer("getTournamentGameDetails", TournDetailsResponse{{}, testConfig()});
    tap("Retry");
    see("Wave 1 / 2");
}

TEST_F(MainManagerTest, TheBuildBarHoldsTheConfiguredKindsInKindOrder) {
    // Listed out of order and with kinds missing: buttons are named and sorted by kind, not by
    // their place in this list.
    config.towers = {config.towers[Towers::FROST_TOWER], config.towers[Towers::RAPID_TOWER]};
    openBattle();
    EXPECT_EQ(scene().canvas.find("BuildButton0"), nullptr);
    EXPECT_LT(locate("#BuildButton1").x, locate("#BuildButton4").x);
    dragTower(Towers::FROST_TOWER, 6, 9);
    EXPECT_TRUE(sees("Frost Tower"));
}

TEST_F(MainManagerTest, TheBuildBarShowsWhatTheGoldStillBuysAfterEveryPayment) {
    config.initialGold = 25;
    openBattle();
    const auto affordable = [&] {
        return std::ranges::count_if(battle->towerSelectionMenu->availableTowers,
                                     [](const TowerSelectionButton* button) { return button->canBuyTower(); });
    };
    dragTower(Towers::PELLET_TOWER, 6, 9);
    // Building costs 10 of the 25 gold, and the 15 left still buy any tower at 10. The upgrade
    // then takes all 15.
    EXPECT_EQ(affordable(), Towers::COUNT);
    tap("Upgrade");
    EXPECT_EQ(battle->topBanner->gold, 0);
    EXPECT_EQ(affordable(), 0);
}

TEST_F(MainManagerTest, TheSpeedRunsFromAQuarterToThreeAndIsNormalAgainAtTheEnd) {
    dataStore().starGoals = {"Win", "Be quick"};
    openBattle();
    for (const auto& [arrow, limit] : {std::pair{"#Faster", 3.f}, {"#Slower", 0.25f}}) {
        // More presses than either direction needs, so the surplus ones show that the speed stops
        // at its limit.
        for (int presses = 0; presses < 13; ++presses)
            tap(arrow);
        EXPECT_EQ(engine().timeScale, limit);
        // Adding 1 skips the '#', since object takes the bare name.
        EXPECT_FALSE(object(arrow + 1).get<Button>()->interactable());
    }
    tap("#PauseButton");
    EXPECT_TRUE(sees("- Win - Be quick"));
    EXPECT_EQ(object("Goals").get<Text>()->text(), "- Win<br>- Be quick");
    tap("Give Up");
    EXPECT_EQ(engine().timeScale, 1);

    dataStore().tournamentData->id = TUTORIAL_TOURNAMENT_ID;
    openBattle();
    EXPECT_FALSE(sees("Speed"));
}

TEST_F(MainManagerTest, AMapTestHasTheSpeedControlWhateverTournamentCameBefore) {
    dataStore().isTestingMap = 5;
    // No tournament at all, the tutorial, which normally hides the speed control, and an ordinary
    // one.
    for (const std::optional<Tournament>& before :
         {std::optional<Tournament>{}, std::optional{Tournament{.id = TUTORIAL_TOURNAMENT_ID}},
          std::optional{Tournament{.id = TOURNAMENT_ID}}}) {
        SCOPED_TRACE(before ? before->id : 0);
        dataStore().tournamentData = before;
        openBattle();
        tap("#Faster");
        EXPECT_EQ(engine().timeScale, 1.25f);
        tap("#PauseButton");
        tap("Give Up");
    }
}

TEST_F(MainManagerTest, TheResumeCountdownShowsEverySecondDownToNoughtAndBeepsForTheLastThree) {
    openBattle();
    battle->mainManager->continueGameWithoutEnemyMovement(8);
    const Text& number = *object("RestartTimer").find("Value")->get<Text>();
    std::vector<std::string> shown;
    // Half a second of offset puts each sample in the middle of a number's second, away from the
    // moment it changes.
    wait(0.5f);
    for (int second = 0; second <= 8; ++second, wait(1))
        shown.push_back(number.text());
    EXPECT_THAT(shown, testing::ElementsAre("8", "7", "6", "5", "4", "3", "2", "1", "0"));
    EXPECT_EQ(timesPlayed(GameAudio::COUNDOWN_BEEP), 3);
    EXPECT_FALSE(object("RestartTimer").isActive());
}

TEST_F(MainManagerTest, AnEarlyCallIsLoggedOnlyWhenItSendsAWaveAndACheapWaveOffersNoBonus) {
    config.waves = {testWave(Enemies::BUZZ, 3), testWave(), testWave(), testWave()};
    // The bonus for an early call follows the points of the wave sent before it: three enemies at
    // 10 give 7, this wave's 3 give none and a single 10 gives 2.
    config.waves[1].points = 3;
    for (WaveData& wave : config.waves)
        wave.speed = 0.1f;
    openBattle();
    const auto callWave = [&] {
        // The second tap comes too soon after the first and must neither send nor log another
        // wave.
        tap("Next Wave");
        tap("Next Wave");
        wait(3.1f);
    };
    // While the timer is paused a call sends nothing, so the log starts with the second call. The
    // sixth finds no wave left and is not logged either.
    battle->topBanner->pauseTimer();
    callWave();
    battle->topBanner->unpauseTimer();
    callWave();
    EXPECT_TRUE(sees("Bonus Points +7"));
    callWave();
    EXPECT_FALSE(sees("Bonus Points"));
    callWave();
    callWave();
    callWave();
    EXPECT_EQ(actions(), "n|0|0,e|0,e|0,e|0,n|1|7,e|1,n|2|0,e|2,n|3|2,e|3,");
}

} // namespace
} // namespace qorva
