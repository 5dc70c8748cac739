/*
 * Runs a small game frame by frame to check when callbacks come, how routines end, how time is
 * counted, when destroyed objects go and where motions stop. Witness writes its callbacks into the
 * fixture's notes, and takeNotes empties them, so a later check sees just what came since. Repeat
 * and Fail are coroutines that the tests start on an actor. A routine runs up to its first wait
 * inside start, so a steady count is one above the number of frames stepped.
 */
#include "engine/scene/animator.h"
#include "engine/scene/tween.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace qorva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Notes = std::vector<std::string>;

class Witness : public Component {
public:
    explicit Witness(Notes& into) : notes(into) {}
    bool throws = false;

private:
    void note(const std::string& event) {
        // Written before the throw, so a callback that fails still leaves its note.
        notes.push_back(object().name + " " + event);
        if (throws)
            throw std::runtime_error("boom");
    }
    void onCreate() override { note("create"); }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onFocus(bool) override { note("focus"); }
    void onQuit() override { note("quit"); }

    Notes& notes;
};

// The action is held by value in the coroutine, but what it captures by reference must outlive the
// routine.
Routine Repeat(std::function<void()> action) {
    for (;;) {
        action();
        co_await nextFrame();
    }
}

Routine Fail() {
    co_await nextFrame();
    throw std::runtime_error("boom");
}

Routine AwaitFailure(bool* carriedOn) {
    // The exception comes out of this co_await, so the routine that waits ends along with the one
    // that threw.
    co_await Fail();
    *carriedOn = true;
}

struct SceneTest : testing::Test, TestGame {
    Component& actor() { return scene().world.addChild("actor").add<Component>(); }
    Notes takeNotes() { return std::exchange(notes, {}); }
    Notes notes;
};

TEST_F(SceneTest, CallbacksComePartsFirstAndOnlyTheNoticesReachInactiveObjects) {
    open("one", [&](Scene& scene) {
        Object& whole = scene.world.addChild("whole");
        whole.add<Witness>(notes);
        whole.addChild("part").add<Witness>(notes).setActive(false);
    });
    EXPECT_THAT(takeNotes(), ElementsAre("part create", "whole create", "whole start", "whole update"));

    engine().notifyFocus(true);
    engine().quit();
    EXPECT_THAT(takeNotes(), ElementsAre("part focus", "whole focus", "part quit", "whole quit"));

    object("part").setActive(true);
    object("whole").setActive(false);
    step();
    EXPECT_THAT(takeNotes(), IsEmpty());
    object("whole").setActive(true);
    step();
    // The part's start was put off until it and its parent were both active, and comes before the
    // frame's updates. The whole does not start a second time.
    EXPECT_THAT(takeNotes(), ElementsAre("part start", "whole update", "part update"));
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnCallbackOrRoutine) {
    scene().world.addChild("bad").add<Witness>(notes).throws = true;
    scene().world.addChild("good").add<Witness>(notes);
    bool carriedOn = false;
    int ticks = 0;
    Component& owner = actor();
    const RoutineHandle failing = owner.start(AwaitFailure(&carriedOn));
    owner.start(Repeat([&] { ++ticks; }));
    step();

    EXPECT_EQ(std::exchange(exceptions, {}).size(), 4u);
    EXPECT_EQ(notes.back(), "good update");
    EXPECT_FALSE(carriedOn || failing.running());
    // One tick inside start and one in the single frame stepped.
    EXPECT_EQ(ticks, 2);
}

TEST_F(SceneTest, ARoutineMayEndItselfInAnyWayAtAnyStep) {
    using Ending = std::function<void(Component&)>;
    const Ending endings[] = {[](Component& owner) { owner.stopAllRoutines(); },
                              [](Component& owner) { owner.object().destroy(); },
                              [](Component& owner) {
                                  // Switching the owner back on within the same call must not
                                  // revive the routine.
                                  owner.setActive(false);
                                  owner.setActive(true);
                              }};
    for (const Ending& ending : endings) {
        // Tick 1 runs inside start, so 2 ends the routine the first time it is resumed and 3 at a
        // later resumption.
        for (const int lastTick : {2, 3}) {
            Component& owner = actor();
            int ticks = 0;
            const RoutineHandle routine = owner.start(Repeat([&] {
                if (++ticks == lastTick)
                    ending(owner);
            }));
            step(5);
            EXPECT_EQ(ticks, lastTick);
            EXPECT_FALSE(routine.running());
        }
    }
    Component& owner = actor();
    // The first pass already runs within start, so the handle it returns belongs to a finished
    // routine.
    EXPECT_FALSE(owner.start(Repeat([&] { owner.setActive(false); })).running());
    owner.start(Repeat([] { FAIL() << "started on an inactive object"; }));
}

TEST_F(SceneTest, WaitsRunInScaledCappedTimeAndLastAtLeastAFrame) {
    Component& owner = actor();
    owner.after(0, [&] {
        notes.emplace_back("first");
        owner.after(0, [&] { notes.emplace_back("second"); });
    });
    owner.after(2, [&] { notes.emplace_back("late"); });
    engine().timeScale = 2;
    engine().step(10);
    EXPECT_THAT(takeNotes(), ElementsAre("first"));
    // The ten seconds are capped to a third of one, then doubled by the time scale.
    EXPECT_FLOAT_EQ(gameTime(), 2.f / 3);
    // Each of these frames adds 2/60 s of game time: 2/3 + 39/30 is 1.97, just short of the two
    // seconds, and two more frames make 2.03.
    step(39);
    EXPECT_THAT(takeNotes(), ElementsAre("second"));
    step(2);
    EXPECT_THAT(takeNotes(), ElementsAre("late"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
    Object& parent = scene().world.addChild("parent");
    Object& child = parent.addChild("child");
    const Handle<Component> handle = &child.add<Component>();
    parent.destroy();
    // The child now goes both by itself and with its parent, which must not destroy it twice.
    child.destroy();
    EXPECT_TRUE(handle);
    step();
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->isActive(), std::logic_error);
    EXPECT_THAT(scene().world.children(), IsEmpty());
}

TEST_F(SceneTest, ASceneChangeEndsAllRoutinesButThoseOfSurvivors) {
    int mortalTicks = 0, survivorTicks = 0;
    auto held = std::make_shared<int>();
    actor().start(Repeat([&, held] { ++mortalTicks; }));
    Component& survivor = actor();
    survivor.start(Repeat([&] { ++survivorTicks; }));
    survivor.object().surviveSceneLoads();

    engine().defineScene("next", [](Scene&) {});
    engine().loadSceneInBackground("next");
    EXPECT_EQ(engine().loadProgress(), 0);
    step();
    EXPECT_EQ(engine().loadProgress(), 0.9f);
    step(9);
    EXPECT_EQ(scene().name(), "next");
    // One tick inside start and three frames, after which the old scene is gone.
    EXPECT_EQ(mortalTicks, 4);
    EXPECT_EQ(survivorTicks, 11);
    // The routine's copy of the pointer is released too, so ending a routine also frees what its
    // action holds.
    EXPECT_EQ(held.use_count(), 1);
    // This routine would otherwise outlast the local counter it refers to.
    survivor.stopAllRoutines();
}

TEST_F(SceneTest, ATriggerCutsTheRunningMotionShortAndAMotionEndsExactly) {
    auto& animator = actor().object().add<Animator>();
    float up = 0, down = 0;
    animator.define("up", 1, [&](float t) { up = t; });
    animator.define("down", 0.1f, [&](float t) { down = t; });
    step();
    animator.setTrigger("up");
    step(30);
    animator.setTrigger("down");
    step(30);
    // Thirty frames of 1/60 s take the one-second motion halfway, and the second trigger leaves it
    // there.
    EXPECT_NEAR(up, 0.5f, 0.001f);
    EXPECT_EQ(down, 1);
}

} // namespace
} // namespace qorva
