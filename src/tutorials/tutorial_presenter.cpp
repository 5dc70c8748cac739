/*
 * Animates the tutorial guide: its speech bubble and walks, the pointing arrow and hand, the info
 * tips, the fades and the camera pan. A public call mostly just starts a routine and returns, and
 * the routine waits out its own delay, so one moment on screen is several routines laid side by
 * side by their delays. The arrow and the hand move without end, so each keeps a handle and a
 * running flag to be stopped by; fade-outs are kept in a list so that a later fade-in can cancel
 * them. canMoveToNextStep is set once a bubble has opened and its extra delay has passed.
 */
#include "tutorials/tutorial_presenter.h"

#include "art/sounds.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/records/reply.h"
#include "engine/render/camera.h"
#include "engine/scene/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace qorva {
namespace {

/// The pop-in turns from this many degrees, overshoots back by a quarter of it and settles; the hide tilts by half.
constexpr float POP_IN_DEGREES = 18, HIDE_DEGREES = 9, OVERSHOOT = 0.25f;
constexpr float CLICK_LOW_PITCH = 0.9f, CLICK_HIGH_PITCH = 1.1f;
constexpr float WIGGLE_SECONDS = 0.1f;
constexpr float POINTER_FADE_SECONDS = 1;
/// The hand presses down to about 0.64 of its size, and rests between drags.
constexpr float PRESSED_SCALE = 0.6f, PRESS_SHARE = 0.8f, HAND_REST_SECONDS = 0.8f;
constexpr float TIP_HIDE_SECONDS = 0.25f;
/// A line of the guide's, and a walk between stations.
constexpr float LINE_HIDE_SECONDS = 0.15f, LINE_POP_SECONDS = 0.25f;
// A walk slides from 0.5 to 0.75 s and the wiggle starts at 0.7 s, so the guide rocks just as it
// arrives.
constexpr float STATION_SLIDE_SECONDS = 0.25f, STATION_MOVE_DELAY = 0.5f, STATION_WIGGLE_DELAY = 0.2f,
                STATION_WIGGLE_DEGREES = -1;

Quat aboutZ(float degrees) { return glm::angleAxis(glm::radians(degrees), Vec3{0, 0, 1}); }

void setUniformScale(Widget& item, float scale) { item.scale = {scale, scale, 1}; }

} // namespace

PresenterOptions PresenterOptions::battle(Camera& camera) {
    return {.clickSound = GameAudio::EMPTY_CLICK, .camera = &camera, .hasHand = true, .hasInfoTips = true};
}

// With no camera, hand or info tips asked for, the calls that need them do nothing in the lobby.
PresenterOptions PresenterOptions::lobby() { return {.clickSound = LobbyAudio::EMPTY_CLICK}; }

// The width is cut to a whole number and the division drops its remainder too: 1920 over 7 gives
// 274, not 274.29. parts must not be 0.
float widthOver(int parts) {
    const int whole = int(screen().size.x) / parts;
    return float(whole);
}

// Measured on the fixed minimum height and not on the real screen, so these offsets stay the same
// on a taller one.
float heightOver(int parts) {
    const int whole = int(Screen::MIN_HEIGHT) / parts;
    return float(whole);
}

// Negative both ways, so outside the corner where screen positions start: {-235, -160} on a screen
// 1920 wide.
Vec2 offStage() { return {-235, -widthOver(12)}; }

// A reply that did not succeed leaves the stored status as it was.
void keepTutorialStatus(const std::string& response) {
    const auto reply = readReply<TutorialStatusResponse>(response);
    if (reply.succeeded())
        dataStore().tutorialStatus = reply.tutorialStatus;
}

// Stations are numbered from 1 and stored from 0. The position is read from the widget at each
// call, so a station given a new place counts from then on.
Vec2 TutorialPresenter::station(int number) const { return stations.at(size_t(number - 1))->screenPosition(); }

Vec2 TutorialPresenter::tipAnchor(int number) const { return tipAnchors.at(size_t(number - 1))->screenPosition(); }

Vec2 TutorialPresenter::screenPositionOf(const Widget& target) { return target.screenRect().center(); }

// Without a camera a world point is not converted; its x and y are taken as screen coordinates.
Vec2 TutorialPresenter::onScreen(Vec3 point, bool inWorld) const {
    return inWorld && options.camera ? options.camera->worldToScreen(point) : Vec2{point};
}

void TutorialPresenter::showChatBubble(float time, float delay, bool enableNextStepAfter) {
    showChatBubble(time, delay, enableNextStepAfter, options.moveNextStepDelay);
}

void TutorialPresenter::showChatBubble(float time, float delay, bool enableNextStepAfter, float moveNextStepDelay) {
    start(ShowChatBubble(time, delay, enableNextStepAfter, moveNextStepDelay));
}

Routine TutorialPresenter::ShowChatBubble(float time, float delay, bool enableNextStepAfter, float moveNextStepDelay) {
    co_await seconds(delay);
    chatBubble->setActive(true);
    // Done after the delay and not when the line is set, because the guide may have been walking
    // in the meantime.
    turnBubbleToMiddle();
    co_await PopIn(chatBubble, time);
    co_await seconds(moveNextStepDelay);
    // Assigned, not merely raised: a bubble shown with false also takes back a permission given
    // earlier.
    canMoveToNextStep = enableNextStepAfter;
}

void TutorialPresenter::hideChatBubble(float time, float delay) { start(HideChatBubble(time, delay)); }

// The bubble ends at scale 0 but stays active, unlike the info tip, whose container is switched
// off.
Routine TutorialPresenter::HideChatBubble(float time, float delay) {
    co_await seconds(delay);
    co_await PopOut(chatBubble, time);
}

Routine TutorialPresenter::PopIn(Widget* item, float time) {
    start(Wobble(item, time, POP_IN_DEGREES, 0));
    co_await tween(time, [item](float t) { setUniformScale(*item, t); });
}

Routine TutorialPresenter::PopOut(Widget* item, float time) {
    start(Tilt(item, time, HIDE_DEGREES, 0));
    co_await tween(time, [item](float t) { setUniformScale(*item, 1 - t); });
}

// For a pop-in of 18 degrees the item turns from 18 to -4.5 in the given time, then back to 0 in a
// third of it.
Routine TutorialPresenter::Wobble(Widget* item, float timeToRotate, float degreesToWiggle, float delay) {
    co_await seconds(delay);
    const Quat first = aboutZ(degreesToWiggle), overshot = aboutZ(-degreesToWiggle * OVERSHOOT), settled = aboutZ(0);
    co_await tween(timeToRotate, [=](float t) { item->rotation = blend(first, overshot, t); });
    co_await tween(timeToRotate / 3, [=](float t) { item->rotation = blend(overshot, settled, t); });
}

// Leaves the item tilted at the end; the Wobble of the next PopIn sets the rotation anew.
Routine TutorialPresenter::Tilt(Widget* item, float timeToRotate, float degreesToWiggle, float delay) {
    co_await seconds(delay);
    const Quat upright = aboutZ(0), tilted = aboutZ(degreesToWiggle);
    co_await tween(timeToRotate, [=](float t) { item->rotation = blend(upright, tilted, t); });
}

void TutorialPresenter::setChatBubbleText(std::string message, float width, float height, float delay) {
    start(SetChatBubbleText(std::move(message), width, height, delay));
}

Routine TutorialPresenter::SetChatBubbleText(std::string message, float width, float height, float delay) {
    co_await seconds(delay);
    chatText->setText(std::move(message));
    sizeBubble(width, height);
}

void TutorialPresenter::playChatBubbleSoundEffect(float delay) { start(PlayChatBubbleSoundEffect(delay)); }

Routine TutorialPresenter::PlayChatBubbleSoundEffect(float delay) {
    co_await seconds(delay);
    audio.PlayOneShot(options.clickSound, CLICK_LOW_PITCH, CLICK_HIGH_PITCH, 1);
}

void TutorialPresenter::setCharacterImage(int characterState, float delay) {
    start(SetCharacterImage(characterState, delay));
}

Routine TutorialPresenter::SetCharacterImage(int characterState, float delay) {
    co_await seconds(delay);
    characterImage->sprite = characterStates.at(size_t(characterState));
}

void TutorialPresenter::moveCharacter(Vec2 startPos, Vec2 endPos, float time, float delay, float wiggleDelay,
                                      float wiggleDegrees) {
    // The wiggle's delay counts from the start of the slide, not from the call, so the two delays
    // are added.
    start(WiggleCharacter(WIGGLE_SECONDS, wiggleDegrees, delay + wiggleDelay));
    start(MoveCharacter(startPos, endPos, time, delay));
}

Routine TutorialPresenter::MoveCharacter(Vec2 startPos, Vec2 endPos, float time, float delay) {
    co_await seconds(delay);
    // Switched on only after the delay, so a guide hidden by the caller stays hidden until it
    // starts to move.
    character->setActive(true);
    // A local copy of the pointer, so that the lambda captures the widget itself and not this
    // object.
    Widget* guide = character;
    co_await tween(time, [=](float t) { guide->setScreenPosition(blend(startPos, endPos, t)); });
}

Routine TutorialPresenter::WiggleCharacter(float timeToRotate, float degreesToWiggle, float delay) {
    co_await seconds(delay);
    Widget* guide = character;
    // Read after the delay: the guide returns to the rotation it has when the wiggle starts, which
    // need not be 0.
    const Quat upright = guide->rotation, tilted = aboutZ(degreesToWiggle);
    co_await tween(timeToRotate, [=](float t) { guide->rotation = blend(upright, tilted, t); });
    co_await tween(timeToRotate, [=](float t) { guide->rotation = blend(tilted, upright, t); });
}

void TutorialPresenter::sayInBubble(std::string text, float width, float height, float bubbleDelay) {
    sayInBubble(std::move(text), width, height, bubbleDelay, options.moveNextStepDelay);
}

// Three routines share one timeline: the old line shrinks until 0.15 s, the text is swapped at
// 0.15 s, and the bubble pops up at bubbleDelay. That delay should therefore be at least 0.15 s,
// or shrinking and growing would set the scale against each other. With a delay of 1 the bubble is
// open at 1.25 s, and moveNextStepDelay counts from there.
void TutorialPresenter::sayInBubble(std::string text, float width, float height, float bubbleDelay,
                                    float moveNextStepDelay) {
    hideChatBubble(LINE_HIDE_SECONDS, 0);
    setChatBubbleText(std::move(text), width, height, LINE_HIDE_SECONDS);
    showChatBubble(LINE_POP_SECONDS, bubbleDelay, true, moveNextStepDelay);
}

void TutorialPresenter::moveBetweenStations(int fromStation, int toStation) {
    moveCharacter(station(fromStation), station(toStation), STATION_SLIDE_SECONDS, STATION_MOVE_DELAY,
                  STATION_WIGGLE_DELAY, STATION_WIGGLE_DEGREES);
}

void TutorialPresenter::fadeInItem(Widget& item, float time, float delay) {
    stopFadingOut(item);
    start(FadeInItem(&item, time, delay));
}

void TutorialPresenter::stopFadingOut(const Widget& item) {
    // A fade-out still under way would hide the item again at its end: a walk-through begun as the last one leaves
    // would lose the backdrop that its taps go to.
    std::erase_if(fadesOut, [&item](const std::pair<Widget*, RoutineHandle>& fading) {
        // Stops each fade-out of this item, as there may be several, and drops finished ones of
        // other items in the same pass, which keeps the list from growing.
        if (fading.first == &item)
            fading.second.stop();
        return fading.first == &item || !fading.second.running();
    });
}

// Neither activates the item nor touches its alpha during the delay. A caller that wants it unseen
// until then sets alpha to 0 first.
Routine TutorialPresenter::FadeInItem(Widget* item, float time, float delay) {
    co_await seconds(delay);
    co_await fade(item, 0, 1, time);
}

void TutorialPresenter::fadeOutItem(Widget& item, float time, float delay, bool keepActive) {
    fadesOut.emplace_back(&item, start(FadeOutItem(&item, time, delay, keepActive)));
}

// From alpha 1, frames at t = 0.5 and 0.75 give 0.5 and then 0.125, where a straight line would
// give 0.25. The curve thus depends on the frame rate, but the end does not.
Routine TutorialPresenter::FadeOutItem(Widget* item, float time, float delay, bool keepActive) {
    co_await seconds(delay);
    // From wherever it stands, read back each frame, so it falls faster than a straight line.
    co_await tween(time, [item](float t) { item->alpha = blend(item->alpha, 0.f, t); });
    item->setActive(keepActive);
}

void TutorialPresenter::showArrow(Vec2 startPos, Vec2 endPos, float angle, float time, float delay) {
    stopArrow();
    arrowIsRunning = true;
    // The end point becomes an offset from the start. The empty scale leaves the arrow at whatever
    // size it last had.
    arrowRoutine = start(ShowArrow(Vec3{startPos, 0}, Vec3{endPos - startPos, 0}, angle, time, delay, {}, false));
}

void TutorialPresenter::showArrow(Vec3 objPosition, Vec3 offset, float angle, float time, float delay, float scale,
                                  bool objIn3DSpace) {
    stopArrow();
    arrowIsRunning = true;
    arrowRoutine = start(ShowArrow(objPosition, offset, angle, time, delay, scale, objIn3DSpace));
}

// Runs until its handle is stopped. The target is turned into a screen position once, after the
// delay, so the arrow does not follow a target or camera that moves later.
Routine TutorialPresenter::ShowArrow(Vec3 objPosition, Vec3 offset, float angle, float time, float delay,
                                     std::optional<float> scale, bool objIn3DSpace) {
    co_await seconds(delay);
    if (scale)
        setUniformScale(*arrow, *scale);
    const Vec2 near = onScreen(objPosition, objIn3DSpace), far = near + Vec2{offset};
    revealPointer(*arrow, near, angle);
    // A leg takes time seconds, then the ends change places. Each leg waits for at least one
    // frame, so the endless loop always gives control back.
    for (Vec2 from = near, to = far;; std::swap(from, to)) {
        for (float elapsed = 0; elapsed < 1; elapsed += deltaTime() / time) {
            arrow->setScreenPosition(blend(from, to, smoothstep(elapsed)));
            co_await nextFrame();
        }
        // The last frame of the loop falls short of 1, so the arrow is put exactly on the end
        // before it turns round.
        arrow->setScreenPosition(to);
    }
}

void TutorialPresenter::revealPointer(Widget& pointer, Vec2 at, float angle) {
    // Made transparent before it is switched on, or it would flash up at its old place and angle.
    pointer.alpha = 0;
    pointer.rotation = aboutZ(angle);
    pointer.setActive(true);
    start(FadeInItem(&pointer, POINTER_FADE_SECONDS, 0));
    pointer.setScreenPosition(at);
}

// Acts only while the flag is up. After stopArrow the flag is down and the arrow is left in sight,
// so a caller that wants it gone must call this one instead, not afterwards.
void TutorialPresenter::removeArrow() {
    if (!std::exchange(arrowIsRunning, false))
        return;
    arrowRoutine.stop();
    arrow->setActive(false);
}

void TutorialPresenter::stopArrow() {
    if (std::exchange(arrowIsRunning, false))
        arrowRoutine.stop();
}

void TutorialPresenter::showHand(Vec3 objPosition, Vec2 endPos, float angle, float time, float delay, float scale,
                                 bool objIn3DSpace) {
    if (!hand)
        return;
    // Unlike a new arrow, a new hand hides the old one at once, even when its own delay is long.
    removeHand();
    handIsRunning = true;
    handRoutine = start(ShowHand(objPosition, endPos, angle, time, delay, scale, objIn3DSpace));
}

// One round is a press, a drag and a rest. With a time of 1 s these take about 0.8, 1 and 0.8 s;
// then the hand jumps back to the start and grows to full size as the next press begins.
Routine TutorialPresenter::ShowHand(Vec3 objPosition, Vec2 endPos, float angle, float time, float delay, float scale,
                                    bool objIn3DSpace) {
    co_await seconds(delay);
    setUniformScale(*hand, scale);
    const Vec2 pressed = onScreen(objPosition, objIn3DSpace);
    revealPointer(*hand, pressed, angle);
    while (true) {
        for (float elapsed = 0; elapsed < PRESS_SHARE;) {
            elapsed += deltaTime() / time;
            setUniformScale(*hand, scale * blend(1.f, PRESSED_SCALE, smoothstep(elapsed)));
            co_await nextFrame();
        }
        for (float elapsed = 0; elapsed < 1;) {
            // Time is added before drawing, so the last frame lies at or past 1. The end position
            // relies on smoothstep levelling off there.
            elapsed += deltaTime() / time;
            hand->setScreenPosition(blend(pressed, endPos, smoothstep(elapsed)));
            co_await nextFrame();
        }
        co_await seconds(HAND_REST_SECONDS);
        hand->setScreenPosition(pressed);
    }
}

void TutorialPresenter::removeHand() {
    // showHand raises the flag only when there is a hand, so the null hand of a presenter without
    // one is not touched below.
    if (!std::exchange(handIsRunning, false))
        return;
    handRoutine.stop();
    hand->setActive(false);
}

void TutorialPresenter::showInfoTip(std::string message, Vec2 pos, float width, float height, float time, float delay,
                                    float removeDelay) {
    if (infoTip)
        start(ShowInfoTip(std::move(message), pos, width, height, time, delay, removeDelay));
}

// The tip starts to leave at delay + time + removeDelay. The hiding is a routine of its own, so
// this one ends as soon as it has begun.
Routine TutorialPresenter::ShowInfoTip(std::string message, Vec2 pos, float width, float height, float time,
                                       float delay, float removeDelay) {
    co_await seconds(delay);
    infoTipText->setText(std::move(message));
    placeInfoTip(pos, width, height);
    infoTipContainer->setActive(true);
    co_await PopIn(infoTip, time);
    co_await seconds(removeDelay);
    hideInfoTip(TIP_HIDE_SECONDS, 0);
}

void TutorialPresenter::hideInfoTip(float time, float delay) {
    if (infoTip)
        start(HideInfoTip(time, delay));
}

Routine TutorialPresenter::HideInfoTip(float time, float delay) {
    co_await seconds(delay);
    co_await PopOut(infoTip, time);
    // Only after the shrinking, which would otherwise not be seen.
    infoTipContainer->setActive(false);
}

void TutorialPresenter::panCameraToPoint(Vec3 endPos, float totalTime) {
    if (options.camera)
        start(PanCameraToPoint(endPos, totalTime));
}

Routine TutorialPresenter::PanCameraToPoint(Vec3 endPos, float totalTime) {
    Object& moved = options.camera->object();
    const Vec3 from = moved.position;
    for (float t = 0;;) {
        t += deltaTime() / totalTime;
        // Easing twice makes start and stop softer and the middle quicker: at t = 0.25 the first
        // smoothstep gives about 0.156 and the second 0.066, so a quarter of the time covers under
        // 7 percent of the way.
        moved.position = blend(from, endPos, smoothstep(smoothstep(t)));
        // Tested after the move, so the frame that reaches 1 is still applied before the routine
        // ends.
        if (t >= 1)
            break;
        co_await nextFrame();
    }
}

} // namespace qorva
