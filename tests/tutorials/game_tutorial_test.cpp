/*
 * Plays the battle's tutorial through taps, drags and pinches and checks the guide's steps, its
 * words and what it lets the player do meanwhile. The fixture prepares the tutorial's map,
 * tournament and server reply, and a test then opens the scene, with or without waiting for the
 * greeting. From there most of the control runs through the presenter's gate: a tap on the bubble
 * counts once canMoveToNextStep is true, so the helpers wait for it or, in fidget(), act while it
 * is still shut. The later tests jump to a phase by setting it directly.
 */
#include "battle/battle_fixture.h"
#include "battle/hud/info_panel.h"
#include "battle/hud/tower_selection_menu.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "tutorials/game_tutorial.h"
#include "tutorials/tutorial_presenter.h"

#include <gmock/gmock.h>

namespace qorva {
namespace {

/// The tutorial tournament's island: ground in columns 3 to 11, the spawn point at the top and the exit at the
/// bottom left; five quick, weak enemies first.
Config tutorialConfig() {
    Config config = testConfig();
    // Twelve rows of eleven characters. Counted from 1, the two leading x's are columns 1 and 2,
    // the S of the first row is in column 4 and the E of the last in column 3.
    std::vector<std::string> rows(12, "xx.........");
    rows.front() = "xx.S......x";
    rows.back() = "xxE........";
    setMap(config, rows);
    // Short enough for the first wave to come out during the few seconds that step 116 lets the
    // battle run. One test raises it to 30 so that no enemy does.
    config.initialTime = 2;
    config.lives = 20;
    config.waves.assign(12, testWave(Enemies::BUZZ, 1, 20));
    config.waves.front() = {Enemies::BUZZ, 5, 0.4f, 2.5f, 8, 2, 4, 20};
    return config;
}

// The constructor only prepares the data and leaves the scene unopened, so a test can still change
// `config` or the data store before it opens the battle.
struct GameTutorialTest : testing::Test, BattleFixture {
    explicit GameTutorialTest(const Screen& shape = {}) : BattleFixture(shape) {
        config = tutorialConfig();
        dataStore().tournamentData = Tournament{.id = TUTORIAL_TOURNAMENT_ID};
        // The reply lists the progress after the write: position 0, the main tutorial, is done.
        // The data store is expected to hold this list once the guide has reported.
        server.answer("updateTutorialStatus", TutorialStatusResponse{{}, {1}});
    }

    // Does not wait for any step, so it also serves the tests in which the guide is meant to stay
    // away; openTutorial() would wait there for a greeting that does not come.
    void openWithTutorial() {
        openScene([this](BattleScene& built) {
            tutorial = &GameTutorial::build(built);
            built.gameTutorial = tutorial;
        });
    }
    void openTutorial() {
        openWithTutorial();
        waitUntil("the greeting", [this] { return tutorial->step() == BattleTutorial::FIRST_STEP; });
    }

    /// Taps the bubble once the guide lets it move on.
    void tapOn() {
        // A tap before the gate opens is ignored, as fidget() checks, so without this wait the
        // step would stay where it was.
        waitUntil("the tap gate", [this] { return presenter().canMoveToNextStep; });
        tap("#ChatBubble");
    }

    /// What an impatient player does while the guide is still speaking: taps its bubble and the map, drags the map
    /// and a tower out of the build bar, and pinches. Until the gate opens, none of it moves the guide on or the
    /// view in or out; after that, any tap would.
    void fidget() {
        const int before = tutorial->step();
        const float view = battle->cameraRig->camera().fieldOfView;
        // Where the build bar's third tower stands depends on the layout, so its centre is read
        // here and put into the drag's text below.
        const Vec2 cannon = battle->towerSelectionMenu->availableTowers[2]->widget().screenRect().center();
        const std::function<void()> touches[] = {
            [this] { tap("@300,700"); }, [this] { tap("cell:6,9"); }, [this] { drag("@900,600", "@500,300"); },
            [&] { drag(fmt::format("@{},{}", cannon.x, cannon.y), "cell:6,9"); }, [this] { pinch(); }};
        // The gate is asked again before each touch because the touches themselves take frames. If
        // it opens during the third, the last two are left out, since either could then count as
        // the tap that moves the guide on.
        for (const auto& touch : touches)
            if (!presenter().canMoveToNextStep)
                touch();
        EXPECT_EQ(tutorial->step(), before);
        EXPECT_EQ(battle->cameraRig->camera().fieldOfView, view);
    }

    void pinch() {
        Input& input = engine().input;
        // The fingers start 400 units apart and end 800 apart around the same middle, x = 900, so
        // the spread doubles without a pan. The steps in between give the engine frames with the
        // fingers down, moved and lifted.
        input.fingerDown(1, {700, 500});
        input.fingerDown(2, {1100, 500});
        step(2);
        input.fingerMove(1, {500, 500});
        input.fingerMove(2, {1300, 500});
        step(2);
        input.fingerUp(1, {500, 500});
        input.fingerUp(2, {1300, 500});
        step(2);
    }

    TutorialPresenter& presenter() const { return *tutorial->presenter; }
    std::string bubbleText() const { return presenter().chatText->plainText(); }
    const std::vector<Tower*>& towers() const { return battle->towerManager->towers(); }

    GameTutorial* tutorial = nullptr;
};

// Goes through the whole script in one battle, because each part builds on the state left by the
// one before: the seven towers the guide places, the gold, the tower the player adds and the one
// they upgrade. Where a step waits for a deed instead of a tap, the test first tries the wrong
// deeds and checks that the step stays.
TEST_F(GameTutorialTest, LeadsANewPlayerByTouchFromTheGreetingToTheHandOverWhateverElseTheyTouch) {
    openTutorial();
    EXPECT_TRUE(battle->mainManager->isPaused());
    EXPECT_FALSE(canTouch("#PauseButton"));
    for (const int expected : {114, 115, 116, 117, 118}) {
        fidget();
        tapOn();
        EXPECT_EQ(tutorial->step(), expected);
    }
    wait(0.2f);
    EXPECT_EQ(bubbleText(), "To help you out, I'll place some towers for you.");
    wait(6);
    EXPECT_EQ(towers().size(), 7u);
    EXPECT_EQ(bubbleText(), "Oh no! Here come the enemies!");
    fidget();
    // Step 118 is left without a tap: the guide moves on by itself once the first enemies are
    // gone.
    waitUntil("the first enemies' end", [this] { return tutorial->step() == 119; });
    EXPECT_TRUE(enemies().empty());
    EXPECT_EQ(battle->topBanner->lives, 20) << "the scripted maze kills them all";

    // Step numbers are names and not an order: 161 comes between 121 and 122.
    for (const int expected : {120, 121, 161, 122, 123, 124, 125, 126, 127}) {
        fidget();
        tapOn();
        EXPECT_EQ(tutorial->step(), expected);
    }
    wait(1);
    EXPECT_TRUE(presenter().hand->isActive());
    // Three deeds that must not count: another tower on the right cell, the right tower on another
    // cell, and a pinch. The count stays at the guide's seven until the Pellet Tower lands on 9,6.
    dragTower(Towers::RAPID_TOWER, 9, 6);
    dragTower(Towers::PELLET_TOWER, 6, 9);
    pinch();
    EXPECT_EQ(towers().size(), 7u);
    // Read just before the drag, so that the difference is the first level's price alone: the
    // tower the guide asks for is paid for like any other.
    const int gold = battle->topBanner->gold;
    dragTower(Towers::PELLET_TOWER, 9, 6);
    EXPECT_EQ(tutorial->step(), 128);
    EXPECT_EQ(battle->topBanner->gold, gold - battle->config.towers[0].cost[0]);
    EXPECT_FALSE(presenter().hand->isActive());

    tapOn();
    EXPECT_EQ(tutorial->step(), 129);
    tap("cell:10,3");
    EXPECT_EQ(tutorial->step(), 129) << "the tower counts only once the guide has finished asking";
    wait(1);
    // Selecting the tower just built does not satisfy the guide; the tap on 10,3 right after it
    // does.
    tap("cell:9,6");
    tap("cell:10,3");
    EXPECT_EQ(tutorial->step(), BattleTutorial::UPGRADE_STEP);
    // Taps on another cell and on the bubble neither move the step nor close the Rapid Tower's
    // panel, which holds the button the guide is waiting for.
    tap("cell:5,10");
    tap("#ChatBubble");
    EXPECT_EQ(tutorial->step(), BattleTutorial::UPGRADE_STEP);
    EXPECT_TRUE(sees("Rapid Tower"));
    tap("#UpgradeButton");
    EXPECT_EQ(tutorial->step(), 132);
    // Levels count from 0: this first upgrade gives 1, and the one in free play further down gives
    // 2.
    EXPECT_EQ(towers()[3]->level, 1) << "the button's own handler upgraded it";
    EXPECT_FALSE(battle->infoPanel->upgradeButton->interactable());

    tapOn();
    EXPECT_EQ(tutorial->step(), 133);
    // Two frames for the report to go out and its answer to reach the data store.
    step(2);
    EXPECT_EQ(server.last("updateTutorialStatus")["position"], "0");
    EXPECT_EQ(server.last("updateTutorialStatus")["value"], "1");
    EXPECT_THAT(dataStore().tutorialStatus, testing::ElementsAre(1));
    tapOn();
    EXPECT_EQ(tutorial->step(), 134);
    EXPECT_EQ(battle->mainManager->inTutorial, TutorialPhase::FREE_PLAY);
    wait(1.5f);
    EXPECT_TRUE(canTouch("#PauseButton"));
    EXPECT_TRUE(battle->infoPanel->upgradeButton->interactable());
    // The same touches as in the guided part, now in free play: the upgrade goes through and the
    // guide's step stays at 134.
    tap("@300,700");
    tap("cell:10,3");
    tap("#UpgradeButton");
    EXPECT_EQ(tutorial->step(), 134) << "the upgrade button is the battle's own again";
    EXPECT_EQ(towers()[3]->level, 2);
    EXPECT_TRUE(illegibleTexts().empty());
}

// Pins the gate's moment between two waits: after 4.1 seconds the battle has run and is paused
// again, but a tap would not count yet; by 4.3 seconds it would.
TEST_F(GameTutorialTest, KeepsTheFirstEnemiesRunningForFourSecondsBeforeATapCounts) {
    openTutorial();
    for (int i = 0; i < 3; ++i)
        tapOn();
    EXPECT_EQ(tutorial->step(), 116);
    wait(4.1f);
    EXPECT_TRUE(battle->mainManager->isPaused());
    EXPECT_FALSE(enemies().empty()) << "the first wave came out while the battle ran";
    EXPECT_FALSE(presenter().canMoveToNextStep);
    wait(0.2f);
    EXPECT_TRUE(presenter().canMoveToNextStep);
}

TEST_F(GameTutorialTest, KeepsTheWaveClockStoppedWhenTheFirstEnemiesAreGoneBeforeTheTowersAreDone) {
    config.initialTime = 30; // no enemy comes out in the first run
    openTutorial();
    // Four taps lead to step 118 and the fifth is made there. With no enemy out, the condition for
    // leaving 118 already holds, so 119 follows without a wait.
    for (int i = 0; i < 5; ++i)
        tapOn();
    EXPECT_EQ(tutorial->step(), 119) << "nothing was left to kill";
    const float clock = battle->topBanner->gameplayTime;
    // As long as initialTime, so a wave clock that ran on would have brought out the first wave by
    // the end.
    wait(30);
    EXPECT_FALSE(battle->mainManager->isPaused()) << "the battle itself runs again";
    EXPECT_EQ(battle->topBanner->gameplayTime, clock);
    EXPECT_EQ(battle->topBanner->wave, 0);
    EXPECT_TRUE(enemies().empty());
}

TEST_F(GameTutorialTest, PopsUpATipForEachNewKindOfEnemyInTheFreePart) {
    openTutorial();
    constexpr std::pair<int, const char*> TIPS[] = {
        {1, "Shelly is tough"}, {4, "Nitro gets faster"}, {8, "Send the next wave early"}, {11, "Pan around the map"}};
    for (const auto& [wave, text] : TIPS) {
        // Reports the wave to the guide directly instead of playing up to it, which lets the test
        // pick waves 1, 4, 8 and 11 and, at the end, 9, which has no tip.
        tutorial->waveSpawned(wave);
        wait(0.3f);
        EXPECT_TRUE(sees(text)) << wave;
        EXPECT_TRUE(illegibleTexts().empty()) << wave;
    }
    battle->mainManager->onMenuButtonPressed();
    step();
    // A later place in the drawing order means on top, so the menu covers the tip.
    EXPECT_GT(drawnAt("PauseMenu"), drawnAt(presenter().infoTipContainer->name)) << "the pause dims the tip too";
    tap("Resume");
    // Time for the last tip to leave; otherwise the check after wave 9 could not tell an old tip
    // from a new one.
    wait(10);
    EXPECT_FALSE(presenter().infoTipContainer->isActive());
    tutorial->waveSpawned(9);
    wait(0.3f);
    EXPECT_FALSE(presenter().infoTipContainer->isActive());
}

TEST_F(GameTutorialTest, TalksThePlayerBackToTheLobbyAfterEachEnding) {
    constexpr struct {
        const char *state, *first, *second;
        int mood;
    } ENDINGS[] = {{"gaveUp", "Oh no!  You gave up.", "But don't worry!", 1},
                   {"clearedAllEnemies", "Oh wow!  You cleared all the levels!", "There are tons of", 3},
                   {"ranOutOfLives", "Oh no!  You lost all your lives.", "But don't worry!", 1}};
    for (const auto& ending : ENDINGS) {
        openTutorial();
        // Skips the guided part: with the phase set by hand and the guide reset, the ending can be
        // told at once from step 135.
        battle->mainManager->inTutorial = TutorialPhase::FREE_PLAY;
        tutorial->reset();
        tutorial->gameOver1(ending.state);
        EXPECT_EQ(tutorial->step(), 135);
        wait(2);
        // The first line must match whole, double spaces included, while the second is compared by
        // its beginning only.
        EXPECT_EQ(presenter().chatText->text(), ending.first);
        EXPECT_EQ(presenter().characterImage->sprite, presenter().characterStates[size_t(ending.mood)]);
        tapOn();
        wait(0.5f);
        EXPECT_THAT(bubbleText(), testing::StartsWith(ending.second));
        tapOn();
        EXPECT_EQ(tutorial->step(), 137);
        tapOn();
        EXPECT_EQ(tutorial->step(), 138);
        wait(1);
        EXPECT_FALSE(presenter().backdrop->isActive()) << "so that the way back to the lobby can be tapped";
        EXPECT_THAT(bubbleText(), testing::StartsWith("Let's head back to the Tournament Lobby"));
        EXPECT_TRUE(illegibleTexts().empty());
    }
}

struct GameTutorialShapeTest : GameTutorialTest, testing::WithParamInterface<Vec2> {
    GameTutorialShapeTest() : GameTutorialTest(Screen{.size = GetParam()}) {}
};

TEST_P(GameTutorialShapeTest, AfterTheBattleTheGuideTalksBesideTheResultNotOverIt) {
    openTutorial();
    battle->mainManager->inTutorial = TutorialPhase::FREE_PLAY;
    tutorial->reset();
    battle->gameOverScreen->show(false, true);
    see("Oh no!  You gave up.");
    wait(2);
    Text& title = *object("GameOverTitle").findComponent<Text>();
    const Rect box = title.widget().screenRect();
    // The title's label may be far wider than its words, so only the letters count as covered. In
    // a box 600 wide, letters 200 wide with an align of 0.5 start (600 - 200) * 0.5 = 200 from its
    // left edge. The minimum keeps a text larger than its box within it.
    const Vec2 letters = glm::min(title.layout().size, box.size());
    const Vec2 corner = box.min + (box.size() - letters) * title.style().align;
    for (const Rect& kept : {object("Result").asWidget()->screenRect(), Rect{corner, corner + letters},
                             object("BackToLobbyButton").asWidget()->screenRect()})
        EXPECT_FALSE(presenter().chatBubble->screenRect().overlaps(kept)) << kept.min.x << "," << kept.min.y;
}

INSTANTIATE_TEST_SUITE_P(Shapes, GameTutorialShapeTest,
                         testing::Values(Vec2{1920, 1080}, Vec2{2520, 1080}, Vec2{1920, 1200}, Vec2{1920, 1440}),
                         [](const testing::TestParamInfo<Vec2>& shape) {
                             // Gives names such as 1920x1080. Googletest takes only letters,
                             // digits and underscores here and wants each name once, so a size
                             // with a fraction would not do.
                             return fmt::format("{}x{}", shape.param.x, shape.param.y);
                         });

TEST_F(GameTutorialTest, GuidesTheTutorialTournamentsBattleUntilTheMainTutorialIsDone) {
    const struct {
        std::vector<int> status;
        // Only the first position matters, and only a 1 there ends the guiding: {0, 1} and {2} are
        // still guided. The lobby's guide differs, as it takes a 2 for done as well.
        bool guided;
    } cases[] = {{{}, true}, {{0, 1}, true}, {{2}, true}, {{1}, false}, {{1, 0, 0, 0, 0}, false}};
    for (const auto& [status, guided] : cases) {
        dataStore().tutorialStatus = status;
        openWithTutorial();
        wait(4);
        EXPECT_EQ(tutorial->step() == BattleTutorial::FIRST_STEP, guided) << testing::PrintToString(status);
        EXPECT_EQ(battle->mainManager->inTutorial != TutorialPhase::NONE, guided) << testing::PrintToString(status);
    }
}

// The script points at the tutorial map's cells, so on any other map it would build and praise nonsense.
TEST_F(GameTutorialTest, LeavesEveryOtherBattleAloneWhileTheMainTutorialIsNotDone) {
    // Each row breaks one condition: the first changes the tournament, the others keep the
    // tutorial's and set an arcade zone or a tested map. The loop writes all three values every
    // time, so nothing carries over from the row before.
    const struct {
        const char* battle;
        int tournament, arcadeZone, testedMap;
    } cases[] = {{"another tournament", BattleFixture::TOURNAMENT_ID, 0, 0},
                 {"an arcade stage", TUTORIAL_TOURNAMENT_ID, 1, 0},
                 {"a map test", TUTORIAL_TOURNAMENT_ID, 0, 5}};
    for (const auto& [kind, tournament, arcadeZone, testedMap] : cases) {
        SCOPED_TRACE(kind);
        dataStore().tournamentData = Tournament{.id = tournament};
        dataStore().arcadeZoneNumber = arcadeZone;
        dataStore().isTestingMap = testedMap;
        openWithTutorial();
        wait(4);
        EXPECT_EQ(battle->mainManager->inTutorial, TutorialPhase::NONE);
        // -1 means that no step has begun.
        EXPECT_EQ(tutorial->step(), -1);
        EXPECT_FALSE(battle->mainManager->isPaused());
        EXPECT_TRUE(canTouch("#PauseButton"));
    }
    EXPECT_EQ(server.count("updateTutorialStatus"), 0);
}

TEST_F(GameTutorialTest, ShowsNothingForAStepItDoesNotBeginWith) {
    openTutorial();
    // The number is taken over even though nothing begins for it, so step() reports 140 while the
    // bubble's tap leads nowhere.
    tutorial->showStep(140);
    EXPECT_TRUE(logged("Unhandled Step : 140"));
    EXPECT_EQ(tutorial->step(), 140);
    wait(3);
    tap("#ChatBubble");
    EXPECT_EQ(tutorial->step(), 140);
}

} // namespace
} // namespace qorva
