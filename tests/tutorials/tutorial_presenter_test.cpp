/*
 * Runs a TutorialPresenter in a scene that holds little else and checks its widgets after measured
 * stretches of game time. The fixture opens the scene in a battle or a lobby form and keeps
 * pointers to the presenter and the camera. A test then calls the presenter's show, hide, move or
 * fade methods, lets frames pass, and reads scale, alpha, rotation, position or activity. The
 * waits are chosen to land just before or after a moment in the animation, so changing a delay or
 * duration usually means changing the waits too.
 */
#include "art/sounds.h"
#include "core/audio_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "support/test_game.h"
#include "tutorials/tutorial_presenter.h"

#include <gtest/gtest.h>

namespace qorva {
namespace {

constexpr float NEAR = 0.02f;

// The y axis points up, so places hung from a top anchor have negative offsets to land inside the
// canvas.
const TutorialPresenter::Places PLACES{
    .stations = {Place::at(anchor::BOTTOM_LEFT, {250, 300}, {0, 0}), Place::at(anchor::TOP_LEFT, {250, -400}, {0, 0}),
                 Place::at(anchor::BOTTOM_LEFT, {250, 600}, {0, 0}), Place::at(anchor::TOP_LEFT, {150, -200}, {0, 0})},
    .tipAnchors = {Place::at(anchor::BOTTOM_LEFT, {100, 100}, {0, 0}), Place::at(anchor::CENTER, {0, 0}, {0, 0}),
                   Place::at(anchor::TOP_LEFT, {100, -300}, {0, 0})}};

/// A presenter of either kind on an empty scene, with a camera for the battle's.
class PresenterTest : public TestGame, public ::testing::Test {
public:
    // Can be called again within one test, which points both members at the new scene but leaves
    // the tap count as it was.
    void openPresenter(bool forBattle) {
        open("Tutorial", [this, forBattle](Scene& scene) {
            Object& eye = scene.world.addChild("Camera");
            camera = &eye.add<Camera>(scene.world);
            eye.rotation = euler(60, 0, 0);
            eye.position = {5, 10, -2};
            auto& sounds =
                scene.services.addChild("AudioManager").add<AudioManager>(forBattle ? battleSounds() : lobbySounds());
            // The camera exists in both forms but only the battle's options receive it, which lets
            // the lobby test check that a pan leaves it alone.
            const PresenterOptions options = forBattle ? PresenterOptions::battle(*camera) : PresenterOptions::lobby();
            presenter = &TutorialPresenter::build(scene.canvas, sounds, options, PLACES, [this] { ++taps; });
        });
    }

    TutorialPresenter* presenter = nullptr;
    Camera* camera = nullptr;
    int taps = 0;
};

TEST_F(PresenterTest, StartsWithEverythingHidden) {
    openPresenter(true);
    for (const Widget* element : {presenter->backdrop, presenter->chatBubble, presenter->arrow, presenter->hand,
                                  presenter->character, presenter->infoTipContainer})
        EXPECT_FALSE(element->isActive());
    EXPECT_FALSE(presenter->canMoveToNextStep);
    EXPECT_EQ(presenter->characterStates.size(), size_t(TutorialPresenter::MOODS));
}

// The lobby form must accept calls for parts it lacks and do nothing. The half second outlasts the
// 0.1 s pan, so a camera that did move would be caught.
TEST_F(PresenterTest, TheLobbysCopyHasNoHandTipsOrCamera) {
    openPresenter(false);
    EXPECT_EQ(presenter->hand, nullptr);
    EXPECT_EQ(presenter->infoTip, nullptr);
    const Vec3 before = camera->object().position;
    presenter->showHand({1, 1, 0}, {2, 2}, 0, 1, 0, 1, false);
    presenter->showInfoTip("Never shown", {100, 100}, 200, 100, 0.25f, 0, 1);
    presenter->panCameraToPoint({0, 0, 0}, 0.1f);
    wait(0.5f);
    EXPECT_EQ(camera->object().position, before);
}

TEST_F(PresenterTest, ANewLineOpensTheGateOnceTheOldBubbleHasShrunkAndTheNewOneHasPoppedIn) {
    openPresenter(true);
    presenter->character->setActive(true);
    presenter->setChatBubbleText("Old", 400, 471, 0);
    presenter->showChatBubble(0.25f, 0, true);
    wait(1);
    // The first pop was also told to open the gate, so it is shut by hand here. Otherwise the
    // later checks could be reading the old bubble's result.
    presenter->canMoveToNextStep = false;
    presenter->hideChatBubble(0.15f, 0);
    presenter->setChatBubbleText("New", 400, 471, 0.15f);
    presenter->showChatBubble(0.25f, 0.25f, true);
    // At 0.16 s the text has just been swapped and the next pop has not begun, so the scale must
    // be near zero.
    wait(0.16f);
    EXPECT_EQ(presenter->chatText->text(), "New");
    EXPECT_NEAR(presenter->chatBubble->scale.x, 0, NEAR);
    wait(0.5f);
    EXPECT_NEAR(presenter->chatBubble->scale.x, 1, NEAR);
    EXPECT_NEAR(glm::angle(presenter->chatBubble->rotation), 0, 0.01f);
    EXPECT_FALSE(presenter->canMoveToNextStep);
    // The gate opens some time after the pop ends: still shut at 0.66 s, open by 1.02 s.
    wait(0.36f);
    EXPECT_TRUE(presenter->canMoveToNextStep);
}

TEST_F(PresenterTest, APopInThatDoesNotEnableTheGateLeavesItShut) {
    openPresenter(true);
    presenter->showChatBubble(0.25f, 0, false);
    wait(1.5f);
    EXPECT_TRUE(presenter->chatBubble->isActiveSelf());
    EXPECT_FALSE(presenter->canMoveToNextStep);
}

TEST_F(PresenterTest, APopInWobblesFromEighteenDegreesThroughAnOvershoot) {
    openPresenter(true);
    presenter->character->setActive(true);
    presenter->showChatBubble(0.3f, 0, true);
    step(2);
    EXPECT_NEAR(glm::degrees(glm::angle(presenter->chatBubble->rotation)), 18, 1);
    wait(0.3f);
    // The angle alone carries no direction. Multiplied by the z of its axis it becomes a signed
    // turn, and a negative one means the bubble has swung past upright.
    EXPECT_LT(glm::axis(presenter->chatBubble->rotation).z * glm::angle(presenter->chatBubble->rotation), 0);
}

// Both texts are given the same width, so the longer one may only add height. A frame is stepped
// after each text before the size is read.
TEST_F(PresenterTest, TheBubbleIsSizedForItsTextAndNeverTooSmall) {
    openPresenter(true);
    presenter->character->setActive(true);
    presenter->chatBubble->setActive(true);
    presenter->setChatBubbleText("Short.", 288, 471, 0);
    step();
    const Vec2 small = presenter->chatBubble->size();
    presenter->setChatBubbleText("Tower placement is very important.  Don't place towers randomly in the map.", 288,
                                 471, 0);
    step();
    EXPECT_EQ(presenter->chatBubble->size().x, small.x);
    EXPECT_GT(presenter->chatBubble->size().y, small.y);
    EXPECT_TRUE(illegibleTexts().empty());
}

TEST_F(PresenterTest, AFadeOutOfWhatIsAlreadyClearStaysClearAndKeepsItShownOrNot) {
    openPresenter(true);
    for (const bool keepActive : {true, false}) {
        presenter->backdrop->setActive(true);
        presenter->backdrop->alpha = 0;
        presenter->fadeOutItem(*presenter->backdrop, 0.5f, 0, keepActive);
        wait(0.6f);
        EXPECT_EQ(presenter->backdrop->alpha, 0);
        EXPECT_EQ(presenter->backdrop->isActiveSelf(), keepActive);
    }
}

// Two frames into a one second fade the alpha is still tiny if it began at zero; a fade that began
// at 0.8 would be far above 0.1.
TEST_F(PresenterTest, AFadeInStartsFromClearWhateverTheAlphaWas) {
    openPresenter(true);
    presenter->backdrop->alpha = 0.8f;
    presenter->fadeInItem(*presenter->backdrop, 1, 0);
    step(2);
    EXPECT_LT(presenter->backdrop->alpha, 0.1f);
    wait(1);
    EXPECT_EQ(presenter->backdrop->alpha, 1);
}

// Being fully clear does not stop the backdrop from taking taps; being inactive does.
TEST_F(PresenterTest, TheBackdropIsTheTapControl) {
    openPresenter(true);
    presenter->backdrop->setActive(true);
    presenter->backdrop->alpha = 0;
    tap("@900,500");
    EXPECT_EQ(taps, 1);
    presenter->backdrop->setActive(false);
    step();
    tap("@900,500");
    EXPECT_EQ(taps, 1);
}

TEST_F(PresenterTest, TheGuideSlidesBetweenStationsAndWiggles) {
    openPresenter(true);
    // The slide starts after 0.5 s and lasts 0.25 s, so the guide is hidden at 0.3 s and has
    // arrived at 0.75 s. The wiggle takes the next 0.2 s and must end upright.
    presenter->moveCharacter(presenter->station(1), presenter->station(2), 0.25f, 0.5f, 0.2f, -2);
    wait(0.3f);
    EXPECT_FALSE(presenter->character->isActiveSelf());
    wait(0.45f);
    EXPECT_TRUE(presenter->character->isActive());
    EXPECT_NEAR(glm::distance(presenter->character->screenPosition(), presenter->station(2)), 0, 0.5f);
    EXPECT_GT(glm::angle(presenter->character->rotation), 0.01f);
    wait(0.2f);
    EXPECT_NEAR(glm::angle(presenter->character->rotation), 0, 0.001f);
}

TEST_F(PresenterTest, AMoodShowsItsPicture) {
    openPresenter(true);
    presenter->setCharacterImage(3, 0.5f);
    wait(0.6f);
    EXPECT_EQ(presenter->characterImage->sprite, presenter->characterStates[3]);
}

TEST_F(PresenterTest, AnArrowAtAPointOfTheMapIsProjectedOnceAfterItsDelay) {
    openPresenter(true);
    const Vec3 point{6, 0, 6};
    presenter->showArrow(point, {0, 40, 0}, 0, 0.75f, 0.5f, 0.75f, true);
    wait(0.25f);
    // Moved before the arrow's 0.5 s delay is over, so the projection has to use this new position
    // and not the one at the time of the call.
    camera->object().position += Vec3{1, 0, 0};
    wait(0.3f);
    const Vec2 expected = camera->worldToScreen(point);
    EXPECT_TRUE(presenter->arrow->isActive());
    EXPECT_NEAR(presenter->arrow->scale.x, 0.75f, 1e-4f);
    // Moved again once the arrow is showing. The expected point was computed before this, so an
    // arrow that followed the map would miss it.
    camera->object().position += Vec3{1, 0, 0};
    // One way takes 0.75 s, so there and back takes 1.5 s. The arrow began about 0.05 s before
    // this wait and is now just past its starting point again; a further 0.75 s puts it 40 higher.
    wait(0.75f * 2 - 1.f / 60);
    EXPECT_NEAR(glm::distance(presenter->arrow->screenPosition(), expected), 0, 3);
    wait(0.75f);
    EXPECT_NEAR(glm::distance(presenter->arrow->screenPosition(), expected + Vec2{0, 40}), 0, 3);
    presenter->removeArrow();
    EXPECT_FALSE(presenter->arrow->isActiveSelf());
}

// Stopping freezes the arrow but leaves it active, unlike removeArrow, which hides it.
TEST_F(PresenterTest, AStoppedArrowStaysWhereItStands) {
    openPresenter(false);
    presenter->showArrow(Vec2{300, 300}, Vec2{400, 300}, 90, 1, 0);
    wait(0.5f);
    presenter->stopArrow();
    const Vec2 stood = presenter->arrow->screenPosition();
    wait(0.5f);
    EXPECT_EQ(presenter->arrow->screenPosition(), stood);
    EXPECT_TRUE(presenter->arrow->isActiveSelf());
}

TEST_F(PresenterTest, TheHandPressesToAboutTwoThirdsAndStartsEachPressNearFullSize) {
    openPresenter(true);
    const Vec2 from{500, 200}, to{900, 700};
    presenter->showHand(Vec3{from, 0}, to, 315, 1.5f, 0, 1, false);
    float smallest = 1;
    // The lowest point of a press is easily missed by a single look, so the scale is sampled on
    // all 480 frames.
    for (int frame = 0; frame < 60 * 8; ++frame) {
        step();
        smallest = std::min(smallest, presenter->hand->scale.x);
    }
    EXPECT_NEAR(smallest, 0.64f, 0.01f);
    EXPECT_GT(smallest, 0.63f);
    presenter->removeHand();
    EXPECT_FALSE(presenter->hand->isActiveSelf());
}

TEST_F(PresenterTest, AnInfoTipPopsUpAndLeavesByItself) {
    openPresenter(true);
    presenter->showInfoTip("Buzz is a basic enemy.  He shouldn't cause much trouble.", presenter->tipAnchor(2), 272,
                           152, 0.25f, 0, 8);
    wait(0.3f);
    EXPECT_TRUE(sees("Buzz is a basic enemy."));
    EXPECT_NEAR(presenter->infoTip->scale.x, 1, NEAR);
    EXPECT_TRUE(illegibleTexts().empty());
    // By now 8.6 s have passed, beyond the 0.25 s pop and the 8 s stay, and nothing has asked the
    // tip to go.
    wait(8.3f);
    EXPECT_FALSE(presenter->infoTipContainer->isActiveSelf());
}

TEST_F(PresenterTest, ACameraPanWithAShortTimeArrivesOnItsFirstFrame) {
    openPresenter(true);
    // No frame is stepped before the check, so the call itself has to place the camera when the
    // time is this short.
    presenter->panCameraToPoint({8, 13, -2}, 0.001f);
    EXPECT_EQ(camera->object().position, Vec3(8, 13, -2));
}

TEST_F(PresenterTest, ACameraPanEasesInAndArrivesExactly) {
    openPresenter(true);
    const Vec3 from = camera->object().position, to{4.26f, 5, 9.84f};
    presenter->panCameraToPoint(to, 2.5f);
    wait(0.25f);
    // A tenth of the time has gone. Steady movement would have covered a tenth of the way, so less
    // than a twentieth shows a slow start.
    EXPECT_LT(glm::distance(camera->object().position, from), glm::distance(from, to) * 0.05f);
    wait(2.3f);
    // Compared exactly, so the pan must finish on the target itself and not merely close to it.
    EXPECT_EQ(camera->object().position, to);
}

TEST_F(PresenterTest, TheChatClickIsTheScenesOwn) {
    for (const bool forBattle : {true, false}) {
        openPresenter(forBattle);
        const auto sound = forBattle ? battleSounds()[GameAudio::EMPTY_CLICK] : lobbySounds()[LobbyAudio::EMPTY_CLICK];
        // Only the increase is checked, so sounds played earlier do not matter.
        const int before = audio.timesPlayed(sound);
        presenter->playChatBubbleSoundEffect(0.5f);
        wait(0.6f);
        EXPECT_EQ(audio.timesPlayed(sound), before + 1);
    }
}

} // namespace
} // namespace qorva
