/*
 * Runs the lobby walk-throughs as a small state machine over the table that `script()` returns. A
 * screen starts a walk-through with `showStep`, which places the guide and runs the first step;
 * taps then follow each entry's `next` through `onMoveToNextStep` while the presenter's gate is
 * open. The steps speak, slide the guide and aim the arrow through the helpers below, which share
 * one presenter. `currentStep` stays at -1 until a step is shown and returns there on `reset`.
 */
#include "tutorials/lobby_tutorial.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "lobby/main_lobby.h"
#include "lobby/tournaments/tournament_lobby.h"

namespace qorva {
namespace {

/// The guide's line: the old bubble shrinks, takes the new text and pops in again.
constexpr float BUBBLE_HIDE_SECONDS = 0.15f;
constexpr float GUIDE_MOVE_DELAY = 0.5f, WIGGLE_DEGREES = -1;
constexpr float BACKDROP_IN_SECONDS = 0.5f, BACKDROP_OUT_SECONDS = 0.75f;
constexpr float ARROW_BOB_SECONDS = 0.75f;
/// An arrow that the script would leave further than this from what it shows is brought up to this far from it.
constexpr float ARROW_REACH = 40, ARROW_GAP = 10;

} // namespace

bool LobbyTutorial::shouldShowStep(int step) const { return dataStore().tutorialProgress(step) < 1; }

void LobbyTutorial::showStep(int step) {
    setActive(true);
    currentStep = step;
    const auto found = script().find(step);
    if (found == script().end() || !found->second.entry)
        return logLine("Unhandled Step");
    // The stations must be in place before the step runs, since its slides start and end at them.
    standGuideFor(step);
    runStep(step);
}

void LobbyTutorial::onMoveToNextStep() {
    if (!presenter->canMoveToNextStep)
        return;
    const auto found = script().find(currentStep);
    if (found == script().end() || found->second.next == 0)
        return logLine("onMoveToNextStep - Unknown Step : " + std::to_string(currentStep));
    runStep(found->second.next);
}

// `at` throws for a step that the script lacks, so each `next` other than 0 must be a key of the
// script.
void LobbyTutorial::runStep(int step) {
    currentStep = step;
    // Cleared before the step is shown, so a step that lets the player roam a page has to set it
    // itself.
    explainedPage = nullptr;
    (this->*script().at(step).show)();
}

void LobbyTutorial::onUpdate() {
    // A guide left talking about a page that is gone would stand over the lobby's buttons.
    if (explainedPage && !explainedPage->isActive()) {
        // Forgetting the page first makes the guide leave once, not again on each update.
        explainedPage = nullptr;
        presenter->removeArrow();
        leave(1, 2);
    }
}

void LobbyTutorial::reset() {
    if (currentStep == -1)
        return;
    currentStep = -1;
    explainedPage = nullptr;
    presenter->stopArrow();
    setActive(false);
}

void LobbyTutorial::enableViewButton() { firstRow().guideTargets.viewButton->setInteractable(true); }

const TournamentListing& LobbyTutorial::firstRow() const { return mainLobby->tournamentLobby->tournamentListings[0]; }

void LobbyTutorial::talk(std::string text, float width, float height, float bubbleDelay, Gate gate) {
    if (gate == Gate::Close)
        presenter->canMoveToNextStep = false;
    presenter->sayInBubble(std::move(text), width, height, bubbleDelay);
}

void LobbyTutorial::enter() {
    showBackdrop(true);
    presenter->fadeInItem(*presenter->backdrop, BACKDROP_IN_SECONDS, 0);
    // With the 0.5 s delay and the 0.25 s slide, the guide stands at its station after 0.75 s.
    presenter->moveCharacter(offStage(), presenter->station(1), GUIDE_SLIDE_SECONDS, GUIDE_MOVE_DELAY, WIGGLE_DELAY,
                             WIGGLE_DEGREES);
}

void LobbyTutorial::move(int fromStation, int toStation) { presenter->moveBetweenStations(fromStation, toStation); }

void LobbyTutorial::leave(int fades, int fromStation) {
    presenter->hideChatBubble(BUBBLE_HIDE_SECONDS, 0);
    presenter->moveCharacter(presenter->station(fromStation), presenter->station(3), GUIDE_SLIDE_SECONDS, 0,
                             WIGGLE_DELAY, WIGGLE_DEGREES);
    for (int fade = 0; fade < fades; ++fade)
        presenter->fadeOutItem(*presenter->backdrop, BACKDROP_OUT_SECONDS, 0, false);
}

void LobbyTutorial::arrow(const Widget& target, Vec2 from, Vec2 to, float angle, float delay, const Widget* clear) {
    arrow(target.screenRect(), from, to, angle, delay, clear);
}

void LobbyTutorial::arrow(const Rect& shown, Vec2 from, Vec2 to, float angle, float delay, const Widget* clear) {
    Vec2 tip = shown.center() + from;
    // The offsets keep the arrow's direction and its bob, whatever the target's size and the screen's width.
    if (!shown.inset(-ARROW_REACH).contains(tip)) {
        const Rect beside = shown.inset(-ARROW_GAP);
        tip = glm::clamp(tip, beside.min, beside.max);
    }
    if (clear)
        tip = sidestep(tip, to - from, angle, clear->screenRect());
    // The far end is taken from the final tip, so both ends shift together and the bob keeps its
    // length.
    presenter->showArrow(tip, tip + (to - from), angle, ARROW_BOB_SECONDS, delay);
}

Vec2 LobbyTutorial::sidestep(Vec2 tip, Vec2 bob, float angle, const Rect& kept) const {
    const float turn = glm::radians(angle);
    const Affine pose{{std::cos(turn), std::sin(turn)}, {-std::sin(turn), std::cos(turn)}, tip};
    const Rect near = pose.bounds(presenter->arrow->rect());
    // Covers the arrow at both ends of its bob, hence everything between.
    const Rect swept{glm::min(near.min, near.min + bob), glm::max(near.max, near.max + bob)};
    if (!swept.overlaps(kept))
        return tip;
    // Across the arrow, to whichever side is nearer.
    const Vec2 pointing = pose.y * -1.f;
    // 0 is x and 1 is y: an arrow pointing mostly up or down moves sideways, others move
    // vertically.
    const int across = std::abs(pointing.y) >= std::abs(pointing.x) ? 0 : 1;
    // If the arrow sweeps 100 to 140 and `kept` spans 130 to 200, `up` is 110 and `down` is 20, so
    // the tip moves by -20 and the sweep ends at 120, 10 short of `kept`.
    const float up = kept.max[across] - swept.min[across] + ARROW_GAP;
    const float down = swept.max[across] - kept.min[across] + ARROW_GAP;
    Vec2 moved = tip;
    moved[across] += up < down ? up : -down;
    return moved;
}

Rect LobbyTutorial::lettersOf(Text& label) {
    const Rect box = label.widget().screenRect();
    // Capped at the box, so text larger than its label can't push the result outside it.
    const Vec2 size = glm::min(label.layout().size, box.size());
    // Alignment shares out the spare room: letters 80 wide in a box of 200, aligned at 0.5, start
    // 60 in.
    const Vec2 corner = box.min + (box.size() - size) * label.style().align;
    return {corner, corner + size};
}

/// Shown at alpha 0 it is still there to be tapped.
void LobbyTutorial::showBackdrop(bool shown) {
    // A fade-out begun by `leave` may still be running and would go on working on the backdrop
    // that is being set up here.
    presenter->stopFadingOut(*presenter->backdrop);
    presenter->backdrop->alpha = 0;
    presenter->backdrop->setActive(shown);
}

void LobbyTutorial::writeProgress(int position, int value) {
    mainLobby->serverComm->updateTutorialStatus(position, value, handler(&LobbyTutorial::onUpdateTutorialStatus),
                                                handler(&LobbyTutorial::onUpdateTutorialStatus400));
}

void LobbyTutorial::onUpdateTutorialStatus(const std::string& response) { keepTutorialStatus(response); }

} // namespace qorva
