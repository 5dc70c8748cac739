/*
 * Buffers finger, wheel and key events as they arrive and releases them once a frame from
 * `beginFrame`. Fingers become contacts that are played out as touches, while a wheel pinch is
 * acted out by two invented fingers. The two are not mixed: while a pinch runs, contacts gather
 * but are not reported.
 */
#include "engine/input/input.h"

namespace qorva {
namespace {

// The made-up fingers start far apart, so that many notches in a row cannot bring them together.
constexpr float PINCH_START_SPREAD = 1500, PINCH_SPREAD_PER_NOTCH = 40, PINCH_EASING = 0.35f;

} // namespace

Input::Contact* Input::held(int64_t finger) {
    const auto found = std::ranges::find_if(
        contacts, [=](const Contact& contact) { return contact.finger == finger && !contact.lifted; });
    return found == contacts.end() ? nullptr : &*found;
}

void Input::fingerDown(int64_t finger, Vec2 position) {
    // Ends a touch of the same finger that is still held, so `held` has at most one contact to
    // find.
    fingerUp(finger, position);
    contacts.push_back({finger, position, position, position});
}

void Input::fingerMove(int64_t finger, Vec2 position) {
    if (Contact* contact = held(finger))
        contact->latest = position;
}

void Input::fingerUp(int64_t finger, Vec2 position) {
    if (Contact* contact = held(finger)) {
        contact->latest = position;
        contact->lifted = true;
    }
}

void Input::pinch(WheelTurn turn) {
    if (!contacts.empty())
        return;
    if (!wheelPinch)
        wheelPinch = Pinch{turn.position, PINCH_START_SPREAD, PINCH_START_SPREAD};
    wheelPinch->target = std::max(0.f, wheelPinch->target + turn.notches * PINCH_SPREAD_PER_NOTCH);
}

void Input::beginFrame() {
    wheel = std::exchange(queuedWheel, {});
    keys = std::exchange(queuedKeys, {});
    current.clear();
    if (wheelPinch)
        reportPinch();
    else
        reportContacts();
}

void Input::reportContacts() {
    for (auto contact = contacts.begin(); contact != contacts.end();) {
        // A finger that taps again quickly waits until its earlier touch has been played out.
        if (std::ranges::count(current, contact->finger, &Touch::finger) > 0) {
            ++contact;
            continue;
        }
        const bool moved = contact->latest != contact->reported;
        Touch touch{contact->finger, contact->latest, moved ? TouchPhase::Moved : TouchPhase::Stationary};
        // A tap that is over before its first frame still takes three: Began where it landed,
        // Moved or Stationary, then Ended. A lift that also moved is reported as Moved first, so
        // Ended comes at a position already reported.
        if (contact->framesSeen == 0)
            touch = {contact->finger, contact->start, TouchPhase::Began};
        else if (contact->lifted && contact->framesSeen > 1 && !moved)
            touch.phase = TouchPhase::Ended;

        current.push_back(touch);
        contact->reported = touch.position;
        contact->framesSeen = std::min(contact->framesSeen + 1, 2);
        contact = touch.phase == TouchPhase::Ended ? contacts.erase(contact) : contact + 1;
    }
}

void Input::reportPinch() {
    Pinch& pinch = *wheelPinch;
    // One notch sets the target to 1540, and the first frame after Began eases the spread from
    // 1500 to 1514. The pinch ends within half a unit of its target, or early when a real finger
    // comes down, but not before one Moved frame.
    TouchPhase phase = TouchPhase::Moved;
    if (pinch.framesSeen == 0)
        phase = TouchPhase::Began;
    else if (pinch.framesSeen > 1 && (std::abs(pinch.target - pinch.spread) < 0.5f || !contacts.empty()))
        phase = TouchPhase::Ended;
    else
        pinch.spread = blend(pinch.spread, pinch.target, PINCH_EASING);
    ++pinch.framesSeen;

    current.push_back({PINCH_FINGER, pinch.center - Vec2{pinch.spread, 0}, phase});
    current.push_back({PINCH_FINGER + 1, pinch.center + Vec2{pinch.spread, 0}, phase});
    if (phase == TouchPhase::Ended)
        wheelPinch.reset();
}

} // namespace qorva
