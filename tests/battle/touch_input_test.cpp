#include "battle/battle_fixture.h"
#include "battle/hud/tower_selection_menu.h"

#include <gmock/gmock.h>

namespace qorva {
namespace {

using testing::ElementsAre;

struct TouchInputTest : testing::Test, BattleFixture {
    Vec3 cameraPosition() const { return battle->cameraRig->object().position; }
    const std::vector<Tower*>& towers() const { return battle->towerManager->towers(); }

    /// Two fingers about the screen's middle, whose distance changes by a share of its width.
    void pinch(float spread) {
        const Vec2 middle = screen().size / 2.f, reach{400, 0}, change{spread * screen().size.x / 2, 0};
        Input& input = engine().input;
        input.fingerDown(1, middle - reach);
        input.fingerDown(2, middle + reach);
        step(2);
        input.fingerMove(1, middle - reach - change);
        input.fingerMove(2, middle + reach + change);
        step(2);
        input.fingerUp(1, middle - reach - change);
        input.fingerUp(2, middle + reach + change);
        step(2);
    }
};

TEST_F(TouchInputTest, TheDescentEndsHigherOverATallerMap) {
    for (const auto& [rows, height] : {std::pair{10, 13.f}, {24, 17.7647f}, {40, 22.f}}) {
        setOpenMap(config, 15, rows);
        openBattle();
        EXPECT_LT(glm::distance(cameraPosition(), Vec3{9, height, 0}), 1e-3f) << rows;
    }
}

TEST_F(TouchInputTest, APinchZoomsWithinItsLimitsAndAPanSlidesOnToTheBounds) {
    openBattle();
    for (const auto& [spread, fieldOfView] : {std::pair{0.1f, 50.f}, {0.4f, 20.f}, {-0.4f, 60.f}, {-0.4f, 90.f}}) {
        pinch(spread);
        EXPECT_NEAR(battle->cameraRig->camera().fieldOfView, fieldOfView, 0.01);
    }

    openBattle();
    const Vec3 start = cameraPosition();
    drag("@900,600", "@908,600");
    EXPECT_EQ(cameraPosition(), start) << "so short a drag is a tap";
    drag("@900,600", "@700,600");
    const float released = cameraPosition().x;
    EXPECT_GT(released, start.x);
    wait(1);
    EXPECT_GT(cameraPosition().x, released);

    for (int stroke = 0; stroke < 8; ++stroke)
        drag("@1400,300", "@500,800");
    EXPECT_FLOAT_EQ(cameraPosition().x, 16 + 18 - 40 * 0.235f);
    EXPECT_FLOAT_EQ(cameraPosition().z, -11);
}

TEST_F(TouchInputTest, ThePreviewStandsUpAndLeftOfTheFingerByACellForEveryThirtyDegreesOfView) {
    for (const auto& [fieldOfView, offset] : {std::pair{60.f, 2}, {61.f, 3}}) {
        openBattle();
        battle->cameraRig->camera().fieldOfView = fieldOfView;
        drag("#BuildButton0", "cell:8,5");
        ASSERT_EQ(towers().size(), 1u) << fieldOfView;
        EXPECT_EQ(towers()[0]->col, 8 - offset) << fieldOfView;
        EXPECT_EQ(towers()[0]->row, 5 + offset) << fieldOfView;
    }
}

TEST_F(TouchInputTest, ARefusedDropCostsNothingAndOnlyABlockedPathIsExplained) {
    setMap(config, {"......##......", "......##......", "......##......", "S............E", "..............",
                    "......##......", "......##......", "......##......", "......##......", "......##......"});
    config.towers[Towers::RAPID_TOWER].cost[0] = 101;
    const struct {
        int kind, col, row;
        bool explained;
    } cases[] = {
        {Towers::PELLET_TOWER, 8, 7, true}, {Towers::PELLET_TOWER, 7, 9, false}, {Towers::RAPID_TOWER, 4, 9, false}};
    for (const auto& [kind, col, row, explained] : cases) {
        openBattle();
        const int refusals = timesPlayed(GameAudio::BLOCKING);
        dragTower(kind, col, row);
        wait(0.3f);
        EXPECT_EQ(timesPlayed(GameAudio::BLOCKING), refusals + 1);
        EXPECT_EQ(sees("block the path"), explained);
        EXPECT_EQ(battle->topBanner->gold, 100);
        EXPECT_EQ(scene().world.find("Tower"), nullptr);
        EXPECT_EQ(battle->mapManager->paths(false).distance(1, 7), 13);
    }
    EXPECT_FALSE(battle->towerSelectionMenu->availableTowers[Towers::RAPID_TOWER]->canBuyTower());
}

TEST_F(TouchInputTest, TapsSelectAndDeselectButNotThroughAPanelOrAMenu) {
    openBattle();
    dragTower(Towers::CANNON_TOWER, 10, 8);
    for (const char* cell : {"cell:9,7", "cell:10,7", "cell:9,8", "cell:10,8"}) {
        tap("cell:4,4");
        EXPECT_FALSE(sees("Cannon Tower"));
        tap(cell);
        EXPECT_TRUE(sees("Cannon Tower"));
    }
    const Vec3 view = cameraPosition();
    drag("#TopBanner", "@600,500");
    tap("#PauseButton");
    tap("Resume");
    EXPECT_TRUE(sees("Cannon Tower"));
    EXPECT_EQ(cameraPosition(), view);

    tap("#HideStats");
    wait(0.6f);
    EXPECT_FALSE(sees("Shots Fired"));
    tap("#HiddenTab");
    see("Shots Fired");
}

TEST_F(TouchInputTest, APlacementScrollsAtTheEdgeAndIsCancelledByThePauseButton) {
    openBattle();
    const Vec3 start = cameraPosition();
    press("#BuildButton0");
    move("@100,1000");
    wait(0.2f);
    EXPECT_LT(cameraPosition().x, start.x);
    EXPECT_GT(cameraPosition().z, start.z);
    move(dropPoint(4, 9));

    const Vec2 pause = locate("#PauseButton");
    engine().input.fingerDown(9, pause);
    engine().input.fingerUp(9, pause);
    step(4);
    release();
    tap("Resume");
    EXPECT_EQ(battle->mainManager->touchInput.currentMode, Modes::IDLE);
    EXPECT_EQ(scene().world.find("Tower"), nullptr);
}

struct FakeTutorial : BattleTutorial {
    int currentStep = -1;
    std::vector<std::string> calls;

    int step() const override { return currentStep; }
    void hideMenuButtons() override { calls.push_back("hide"); }
    void showStep(int shown) override { calls.push_back(fmt::format("step {}", shown)); }
    void gameExplain12() override { calls.push_back("selected"); }
    void waveSpawned(int wave) override { calls.push_back(fmt::format("wave {}", wave)); }
    void reset() override { calls.push_back("reset"); }
    void gameOver1(const std::string& state) override { calls.push_back(state); }
};

TEST_F(TouchInputTest, TheGuideAllowsOnlyWhatItAsksForAndHearsHowTheBattleGoes) {
    FakeTutorial guide;
    config.lives = 1;
    config.waves[0].hp = 1000;
    dataStore().tournamentData = Tournament{.id = TUTORIAL_TOURNAMENT_ID};
    openBattle([&](BattleScene& built) { built.gameTutorial = &guide; });
    addTower(Towers::RAPID_TOWER, 10, 3);
    pinch(0.1f);
    drag("@900,600", "@600,600");
    EXPECT_EQ(cameraPosition(), (Vec3{10, 13, -2}));
    EXPECT_EQ(battle->cameraRig->camera().fieldOfView, 60);

    dragTower(Towers::PELLET_TOWER, 9, 6);
    guide.currentStep = BattleTutorial::BUILD_STEP;
    dragTower(Towers::RAPID_TOWER, 9, 6);
    dragTower(Towers::PELLET_TOWER, 6, 6);
    tap("cell:10,3");
    EXPECT_EQ(towers().size(), 1u);
    dragTower(Towers::PELLET_TOWER, 9, 6);
    EXPECT_EQ(towers().size(), 2u);

    guide.currentStep = BattleTutorial::SELECT_STEP;
    tap("cell:9,6");
    tap("cell:9,2");
    guide.currentStep = BattleTutorial::UPGRADE_STEP;
    tap("cell:4,4");
    EXPECT_TRUE(sees("Rapid Tower"));

    battle->mainManager->inTutorial = TutorialPhase::FREE_PLAY;
    sendWave();
    see("You ran out of lives!");
    EXPECT_FALSE(sees("FREE"));
    EXPECT_THAT(guide.calls, ElementsAre("hide", "step 113", "selected", "wave 0", "reset", "ranOutOfLives"));
}

} // namespace
} // namespace qorva
