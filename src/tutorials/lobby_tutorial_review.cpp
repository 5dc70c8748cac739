/*
 * Asks the player to rate the game and carries out the answer. leaveReview1 fades the panel in
 * with its buttons locked, a routine unlocks them, and an answer locks them again before the rest
 * of its work. Two of the answers close the panel straight away; the third reports to the server,
 * opens the store and turns the panel into a thank-you, which Okay closes.
 */
#include "core/game_settings.h"
#include "engine/ui/text.h"
#include "lobby/inbox/inbox_button.h"
#include "lobby/main_lobby.h"
#include "tutorials/lobby_tutorial.h"

// The prompt to rate the game in the store, and its three answers.
namespace qorva {
namespace {

/// Long enough to read the question before an answer can be tapped.
constexpr float BUTTONS_LOCKED_SECONDS = 3.5f;
constexpr float PANEL_FADE_SECONDS = 0.5f;
// The panel fades in from 1 to 1.5 s, so the 3.5 s lock leaves 2 s of reading with the panel in
// full view.
constexpr float GUIDE_ENTRY_DELAY = 1.2f, PANEL_ENTRY_DELAY = 1, ENTRY_WIGGLE = -2;
constexpr float ANSWER_GUIDE_DELAY = 1, ANSWER_PANEL_DELAY = 1.5f, EXIT_WIGGLE = -1;
constexpr float STORE_DELAY = 1, THANKS_DELAY = 0.1f;

constexpr const char* THANKS =
    "<br><br>Thanks very much for the review!  I appreciate it! :)<br><br><color=#99ff00>Check "
    "your inbox</color> for your 100 gems!<br><br>";

} // namespace

void LobbyTutorial::leaveReview1() {
    setReviewButtonsInteractable(false);
    picture(Mood::GREETING);
    click(GUIDE_ENTRY_DELAY);
    // The fade waits a second before it touches alpha; without this zero the panel would show at
    // its old alpha until then.
    leaveReview_GO->alpha = 0;
    leaveReview_GO->setActive(true);
    // moveCharacter turns the guide on again once its delay is over. The bubble stays off, as this
    // step has no line.
    presenter->character->setActive(false);
    presenter->chatBubble->setActive(false);
    presenter->fadeInItem(*leaveReview_GO, PANEL_FADE_SECONDS, PANEL_ENTRY_DELAY);
    presenter->moveCharacter(offStage(), presenter->station(1), GUIDE_SLIDE_SECONDS, GUIDE_ENTRY_DELAY, WIGGLE_DELAY,
                             ENTRY_WIGGLE);
    start(EnableReviewButtonsAfterDelay());
}

Routine LobbyTutorial::EnableReviewButtonsAfterDelay() {
    co_await seconds(BUTTONS_LOCKED_SECONDS);
    setReviewButtonsInteractable(true);
}

void LobbyTutorial::notWantingToLeaveReview() {
    picture(Mood::DISAPPOINTED);
    // The panel stays up for another 2 s, and a second tap would close it and write the progress
    // twice.
    setReviewButtonsInteractable(false);
    closeReview(ANSWER_GUIDE_DELAY, ANSWER_PANEL_DELAY);
    writeProgress(TutorialStep::LEAVE_REVIEW, 2);
}

void LobbyTutorial::askForReviewLater() {
    picture(Mood::EXPLAINING);
    setReviewButtonsInteractable(false);
    closeReview(ANSWER_GUIDE_DELAY, ANSWER_PANEL_DELAY);
    // The server decides when to ask again, and says so with the next account it sends.
    mainLobby->serverComm->askForReviewLater([](const std::string&) {},
                                             handler(&LobbyTutorial::onUpdateTutorialStatus400));
}

void LobbyTutorial::leaveReview() {
    picture(Mood::EXPLAINING);
    setReviewButtonsInteractable(false);
    start(LeaveReview());
}

Routine LobbyTutorial::LeaveReview() {
    co_await seconds(STORE_DELAY);
    // Sent before the store page opens, so the report does not hang on the player coming back.
    mainLobby->serverComm->theyLeftAReview(handler(&LobbyTutorial::onUpdateTutorialStatus),
                                           handler(&LobbyTutorial::onUpdateTutorialStatus400));
    openStorePage();
    co_await seconds(THANKS_DELAY);
    headerText->setActive(false);
    reviewMainText->setText(THANKS);
    for (Button* choice : {noThanksButton, askMeLasterButton, leaveReviewButton})
        choice->setActive(false);
    okayButton->setActive(true);
}

void LobbyTutorial::onClickReviewOkay() {
    okayButton->setInteractable(false);
    mainLobby->inboxButton->refreshCount(true);
    closeReview(0, PANEL_FADE_SECONDS);
}

void LobbyTutorial::setReviewButtonsInteractable(bool interactable) const {
    for (Button* choice : {noThanksButton, askMeLasterButton, leaveReviewButton})
        choice->setInteractable(interactable);
}

// The guide must be standing at station 1, for the slide starts there wherever it is. The final
// false switches the panel off when the fade ends.
void LobbyTutorial::closeReview(float guideDelay, float panelDelay) {
    presenter->moveCharacter(presenter->station(1), presenter->station(3), GUIDE_SLIDE_SECONDS, guideDelay,
                             WIGGLE_DELAY, EXIT_WIGGLE);
    presenter->fadeOutItem(*leaveReview_GO, PANEL_FADE_SECONDS, panelDelay, false);
}

} // namespace qorva
