/*
 * Simulated fingers drive the camera, the placing and selecting of towers and the tutorial's
 * restrictions, and the tests read the result from the camera, the map, the gold and the visible
 * texts. Screen coordinates count upwards from the bottom, as world rows do. A second group of
 * tests runs once per display shape, renders off screen and compares pixels with what the camera
 * computes. The last test puts a recording guide in place of the tutorial and checks which
 * gestures get past it.
 */
#include "battle/battle_fixture.h"
#include "battle/hud/tower_selection_menu.h"
#include "engine/platform/window.h"

#include <gmock/gmock.h>
#include <sanitizer/lsan_interface.h>

namespace qorva {
namespace {

using testing::ElementsAre;

struct TouchInputTest : testing::Test, BattleFixture {
    Vec3 cameraPosition() const { return battle->cameraRig->object().position; }
    const std::vector<Tower*>& towers() const { return battle->towerManager->towers(); }

    /// Two fingers about the screen's middle, whose distance changes by a share of its width.
    void pinch(float spread) {
        // Each finger moves by half the change. On a screen 1920 wide a spread of 0.1 moves each
        // by 96, and -0.4 brings each 384 inwards, which still leaves them 16 short of the middle,
        // so they do not cross. The steps in between let the game see touch, movement and release
        // in separate frames.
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
    // The pairs are the number of rows and the height at which the camera comes to rest; the 15
    // columns stay the same.
    for (const auto& [rows, height] : {std::pair{10, 13.f}, {24, 17.7647f}, {40, 22.f}}) {
        setOpenMap(config, 15, rows);
        openBattle();
        EXPECT_LT(glm::distance(cameraPosition(), Vec3{9, height, 0}), 1e-3f) << rows;
    }
}

TEST_F(TouchInputTest, APinchZoomsWithinItsLimitsAndAPanSlidesOnToTheBounds) {
    openBattle();
    // The pinches add up, starting from 60 degrees. A tenth of the width is worth 10 degrees: 60
    // becomes 50, then 50 - 40 stops at the lower limit of 20, 20 + 40 gives 60, and 60 + 40 stops
    // at the upper limit of 90.
    for (const auto& [spread, fieldOfView] : {std::pair{0.1f, 50.f}, {0.4f, 20.f}, {-0.4f, 60.f}, {-0.4f, 90.f}}) {
        pinch(spread);
        EXPECT_NEAR(battle->cameraRig->camera().fieldOfView, fieldOfView, 0.01);
    }

    // A new battle brings back the initial view, which the pinches had left at its widest.
    openBattle();
    const Vec3 start = cameraPosition();
    drag("@900,600", "@908,600");
    EXPECT_EQ(cameraPosition(), start) << "so short a drag is a tap";
    drag("@900,600", "@700,600");
    const float released = cameraPosition().x;
    EXPECT_GT(released, start.x);
    // No finger is down any more, so further movement can only come from the slide after the
    // release.
    wait(1);
    EXPECT_GT(cameraPosition().x, released);

    // Each stroke goes left and up, which pushes the camera right and towards lower rows until
    // both limits hold it. The limit in x is 34 - 9.4 = 24.6.
    for (int stroke = 0; stroke < 8; ++stroke)
        drag("@1400,300", "@500,800");
    EXPECT_FLOAT_EQ(cameraPosition().x, 16 + 18 - 40 * 0.235f);
    EXPECT_FLOAT_EQ(cameraPosition().z, -11);
}

TEST_F(TouchInputTest, ThePreviewStandsUpAndLeftOfTheFingerByACellForEveryThirtyDegreesOfView) {
    // The offset is the field of view divided by 30, rounded up: 60 gives 2 and 61 already 3. With
    // the finger over cell 8,5 the tower therefore lands at 6,7 or at 5,8.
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
    // The only gap in the wall is at columns 7 and 8, rows 6 and 7, which is just what a tower at
    // 8,7 fills. A tower at 7,9 would stand on rock, and the one at 4,9 has room but costs 101 of
    // the 100 gold.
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
        // The sound is counted from here, so refusals in earlier cases do not matter.
        const int refusals = timesPlayed(GameAudio::BLOCKING);
        dragTower(kind, col, row);
        wait(0.3f);
        EXPECT_EQ(timesPlayed(GameAudio::BLOCKING), refusals + 1);
        EXPECT_EQ(sees("block the path"), explained);
        EXPECT_EQ(battle->topBanner->gold, 100);
        EXPECT_EQ(scene().world.find("Tower"), nullptr);
        // The start is in column 1 and the exit in column 14 of the same row, so 13 steps mean
        // that the straight way through the gap is open again.
        EXPECT_EQ(battle->mapManager->paths(false).distance(1, 7), 13);
    }
    EXPECT_FALSE(battle->towerSelectionMenu->availableTowers[Towers::RAPID_TOWER]->canBuyTower());
}

TEST_F(TouchInputTest, TapsSelectAndDeselectButNotThroughAPanelOrAMenu) {
    openBattle();
    dragTower(Towers::CANNON_TOWER, 10, 8);
    // These are the four cells under a tower placed at 10,8. The tap on bare ground before each
    // one clears the selection, so every cell has to select the tower by itself.
    for (const char* cell : {"cell:9,7", "cell:10,7", "cell:9,8", "cell:10,8"}) {
        tap("cell:4,4");
        EXPECT_FALSE(sees("Cannon Tower"));
        tap(cell);
        EXPECT_TRUE(sees("Cannon Tower"));
    }
    // A drag that begins on the banner must not pan, and taps on the pause button and in its menu
    // must not reach the ground behind them, where they would deselect the tower.
    const Vec3 view = cameraPosition();
    drag("#TopBanner", "@600,500");
    tap("#PauseButton");
    tap("Resume");
    EXPECT_TRUE(sees("Cannon Tower"));
    EXPECT_EQ(cameraPosition(), view);

    EXPECT_TRUE(fitsAFinger(&object("HideStats")));
    tap("#HideStats");
    wait(0.6f);
    EXPECT_FALSE(sees("Shots Fired"));
    tap("#HiddenTab");
    see("Shots Fired");
}

TEST_F(TouchInputTest, APlacementScrollsAtTheEdgeAndIsCancelledByThePauseButton) {
    openBattle();
    const Vec3 start = cameraPosition();
    // The finger stays down from here until the release, and holding it near the upper left corner
    // scrolls the view left and up.
    press("#BuildButton0");
    move("@100,1000");
    wait(0.2f);
    EXPECT_LT(cameraPosition().x, start.x);
    EXPECT_GT(cameraPosition().z, start.z);
    move(dropPoint(4, 9));

    // A second finger presses pause while the first still holds the tower. The steps let the pause
    // take effect before the first finger lifts, so that its release finds no placement to finish.
    const Vec2 pause = locate("#PauseButton");
    engine().input.fingerDown(9, pause);
    engine().input.fingerUp(9, pause);
    step(4);
    release();
    tap("Resume");
    EXPECT_EQ(battle->mainManager->touchInput.currentMode, Modes::IDLE);
    EXPECT_EQ(scene().world.find("Tower"), nullptr);
}

// The four shapes a battle is looked at in: a 4:3 tablet, a 16:10 one, a phone at 16:9 and one at 21:9.
constexpr std::array<glm::ivec2, 4> DISPLAYS{{{1440, 1080}, {1920, 1200}, {1920, 1080}, {2520, 1080}}};

// The screen's shape is needed when the fixture is constructed. GoogleTest sets the parameter
// before it creates the test object, so it can be read here.
struct BattleOnDisplay : testing::TestWithParam<glm::ivec2>, BattleFixture {
    BattleOnDisplay() : BattleFixture(Screen::forDisplay(GetParam().x, GetParam().y)) {}
};

TEST_P(BattleOnDisplay, ATowerIsTappedWhereItIsDrawn) {
    openBattle();
#ifdef __SANITIZE_ADDRESS__
    // The GL driver never frees some of its tables.
    const __lsan::ScopedDisabler driverLeaks;
#endif
    // Between the two captures come one new tower and one step, so a clear difference at a point
    // means that the tower is drawn there.
    Window display{Window::Mode::OffScreen, GetParam()};
    const Bitmap before = display.capture(engine());
    addTower(Towers::CANNON_TOWER, 10, 8);
    step();
    const Bitmap after = display.capture(engine());

    // The screen fills the display, so a point of the screen is a pixel of the picture at one scale.
    const Vec2 pixelsPerUnit = Vec2{GetParam()} / screen().size;
    EXPECT_FLOAT_EQ(pixelsPerUnit.x, pixelsPerUnit.y);
    // Takes a point in screen units, finds its pixel in both pictures and adds up the differences
    // of the three colours. The threshold of 30 keeps slight changes from counting.
    const auto changed = [&](Vec2 point) {
        const glm::ivec2 pixel = glm::floor(point * pixelsPerUnit);
        const Pixel a = before.at(pixel.x, pixel.y), b = after.at(pixel.x, pixel.y);
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30;
    };
    const Camera& camera = battle->cameraRig->camera();
    // A tower at 10,8 is centred on the corner its four cells share, which is world position 10,
    // 8. It reaches from 9 to 11 in x, so both 13.5 and 12.5 lie beside it.
    const Vec2 drawnAt = camera.worldToScreen({10, 0, 8});
    ASSERT_TRUE(changed(drawnAt)) << "the tower is drawn where the camera puts it";
    EXPECT_FALSE(changed(camera.worldToScreen({13.5f, 0, 8}))) << "and not three cells away";

    tap(fmt::format("@{},{}", drawnAt.x, drawnAt.y));
    EXPECT_TRUE(sees("Cannon Tower"));
    const Vec2 aside = camera.worldToScreen({12.5f, 0, 8});
    tap(fmt::format("@{},{}", aside.x, aside.y));
    EXPECT_FALSE(sees("Cannon Tower")) << "a tap beside the tower leaves it";
}

// Seen from near, a cloud fades into the sky as the far ones do: no step in its brightness where it ends.
TEST_P(BattleOnDisplay, ACloudThatPassesNearShowsNoEdge) {
    openBattle();
#ifdef __SANITIZE_ADDRESS__
    // LeakSanitizer ignores what this thread allocates while this object lives, so it has to be
    // declared before the window and last to the end of the test.
    const __lsan::ScopedDisabler driverLeaks;
#endif
    Window display{Window::Mode::OffScreen, GetParam()};
    std::vector<Object*> clouds;
    for (const auto& child : object("BackgroundManager").children())
        if (child->name == "Cloud")
            clouds.push_back(child.get());
    ASSERT_FALSE(clouds.empty());
    // Low on the right, where only the sky is behind it, and as near as the nearest of their rounds.
    const Camera& camera = battle->cameraRig->camera();
    const Vec2 shownAt = screen().size * Vec2{0.72f, 0.2f};
    const Ray ray = camera.screenPointToRay(shownAt);
    // Shows the first cloud alone or none, so the other clouds cannot add to the difference. The
    // cloud is placed 70 units along the ray through the chosen point, and no game step runs
    // between the pictures that could move it.
    const auto picture = [&](bool withCloud) {
        for (Object* cloud : clouds)
            cloud->setActive(withCloud && cloud == clouds.front());
        clouds.front()->position = ray.origin + ray.direction * 70.f;
        return display.capture(engine());
    };
    const Bitmap without = picture(false), with = picture(true);

    // Along the row through its middle, out to the right edge: how much the cloud adds, pixel by pixel.
    const Vec2 pixelsPerUnit = Vec2{GetParam()} / screen().size;
    const glm::ivec2 middle = glm::floor(shownAt * pixelsPerUnit);
    int added = 0, steepest = 0, whitest = 0;
    for (int x = middle.x; x < with.width; ++x) {
        const Pixel a = with.at(x, middle.y), b = without.at(x, middle.y);
        const int now = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        // The first pixel has no neighbour to compare with. Counting it would measure the jump
        // from 0 to the full cloud, which is above 90 and would break the limit of 24.
        if (x > middle.x)
            steepest = std::max(steepest, std::abs(now - added));
        whitest = std::max(whitest, now);
        added = now;
    }
    EXPECT_GT(whitest, 90) << "the cloud is there";
    EXPECT_LT(steepest, 24) << "its edge is soft";
}

// A taller screen sees more above and below the map, and as much of its width as 16:9 does.
TEST_P(BattleOnDisplay, TheViewIsAtLeastAsWideAsAPhonesAndKeepsItsFieldOfView) {
    openBattle();
    const Camera& camera = battle->cameraRig->camera();
    EXPECT_EQ(camera.fieldOfView, 60);
    // Half of the 60 degree view is 30 degrees up, and 16:9 stretches its slope sideways to about
    // 0.577 * 16 / 9 = 1.026.
    const float phoneSlope = std::tan(glm::radians(30.f)) * 16 / 9;
    // Undoing the camera's rotation gives the ray in the camera's own axes, with z forwards and
    // left as negative x. The ratio of the two is the slope to the left edge, whatever the length
    // of the ray.
    const Vec3 toTheLeftEdge =
        glm::inverse(camera.object().rotation) * camera.screenPointToRay({0, screen().size.y / 2}).direction;
    EXPECT_GE(-toTheLeftEdge.x / toTheLeftEdge.z, phoneSlope - 1e-4f);
    // A screen above the minimum height must match the 16:9 width exactly; otherwise it may show
    // more.
    if (screen().size.y > Screen::MIN_HEIGHT) {
        EXPECT_NEAR(-toTheLeftEdge.x / toTheLeftEdge.z, phoneSlope, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(FourShapes, BattleOnDisplay, testing::ValuesIn(DISPLAYS),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

// Stands in for the tutorial: the test sets the step it reports, and each call from the battle is
// noted in order. The initial -1 is a step at which the guide lets neither camera gestures nor
// building through.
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
    // With one life and an enemy of 1000 hit points, the tower cannot prevent the defeat that ends
    // the test.
    config.lives = 1;
    config.waves[0].hp = 1000;
    dataStore().tournamentData = Tournament{.id = TUTORIAL_TOURNAMENT_ID};
    // The guide is put into the built scene through the callback, so it is there from the opening
    // on and can record the first calls.
    openBattle([&](BattleScene& built) { built.gameTutorial = &guide; });
    addTower(Towers::RAPID_TOWER, 10, 3);
    pinch(0.1f);
    drag("@900,600", "@600,600");
    EXPECT_EQ(cameraPosition(), (Vec3{10, 13, -2}));
    EXPECT_EQ(battle->cameraRig->camera().fieldOfView, 60);

    // The first drag comes before the guide asks for building. The next two have the wrong kind
    // and the wrong place, and the tap on a tower is not wanted yet. Only the last drag fits, so
    // the count goes from 1 to 2.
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
    // This cell belongs to the tower at 10,3. Its panel must stay open when bare ground is tapped
    // during the upgrade step.
    tap("cell:9,2");
    guide.currentStep = BattleTutorial::UPGRADE_STEP;
    tap("cell:4,4");
    EXPECT_TRUE(sees("Rapid Tower"));

    battle->mainManager->inTutorial = TutorialPhase::FREE_PLAY;
    sendWave();
    see("You ran out of lives!");
    EXPECT_FALSE(sees("FREE"));
    // The list must match completely, so the refused drags and taps may not leave a call either,
    // and the two taps of the select step yield a single one.
    EXPECT_THAT(guide.calls, ElementsAre("hide", "step 113", "selected", "wave 0", "reset", "ranOutOfLives"));
}

} // namespace
} // namespace qorva
