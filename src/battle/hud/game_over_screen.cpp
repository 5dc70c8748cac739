/*
 * Ends a battle on screen and gets its score to the server. A tournament battle first asks for the
 * player's place, then logs the ending, saves the score and only then fades the text in. A failure
 * along the way opens a dialog that offers a retry or leaving without saving. A first loss is
 * saved provisionally because the player may still continue, so leaving for the lobby then needs a
 * final save. A map test skips the server and shows its text at once.
 */
#include "battle/hud/game_over_screen.h"

#include "battle/hud/battle_report.h"
#include "battle/hud/game_load_screen.h"
#include "battle/hud/game_speed.h"
#include "battle/hud/top_banner.h"
#include "battle/main_manager.h"
#include "battle/numbers.h"
#include "core/data_manager.h"
#include "core/helper.h"
#include "core/history_manager.h"
#include "core/modal_message.h"
#include "engine/scene/tween.h"

namespace qorva {
namespace {

constexpr float SCREEN_FADE_SECONDS = 0.75f, CONTENT_FADE_SECONDS = 0.5f;

/// By `Outcome`.
constexpr struct {
    const char *sentence, *tutorialState;
    EndCode code;
} ENDINGS[] = {{"You chose to give up :(", "gaveUp", GAVE_UP},
               {"You cleared all the enemies!  Great Job!!", "clearedAllEnemies", CLEARED},
               {"You ran out of lives!", "ranOutOfLives", OUT_OF_LIVES}};

int tournamentId() { return dataStore().tournamentData.value().id; }

// Refusals are told apart by their wording, and case matters. A reply that is worded differently
// ends up in the ordinary retry dialog.
bool mentions(const Reply& reply, std::string_view phrase) {
    return reply.errorMessage.find(phrase) != std::string::npos;
}

} // namespace

bool GameOverScreen::inTutorial() const { return battle.mainManager->inTutorial == TutorialPhase::FREE_PLAY; }

void GameOverScreen::show(bool noMoreEnemies, bool gaveUp) {
    // Giving up outranks the other two, whatever is left on the field.
    outcome = gaveUp ? Outcome::GaveUp : noMoreEnemies ? Outcome::Cleared : Outcome::OutOfLives;
    // The screen can be shown again after a continue, so the answer to the last ending must not
    // count for this one.
    gameResultsReturned = false;
    setActive(true);
    widget().alpha = 0;
    showOutcome();
    gameOverContent->setActive(false);
    loadingIcon->setActive(false);
    continueOffer->hide();
    // Nothing can be pressed until FadeInScreen has finished, since the screen is still invisible
    // here.
    continueOffer->setInteractable(false);
    backToLobbyButton->setInteractable(false);
    backToLobbyButton->setActive(!dataStore().isPlaygroundMode);
    backToLobbyPlaygroundButton->setActive(dataStore().isPlaygroundMode);

    battle.gameSpeed->resetSpeedToDefault();
    battle.play(noMoreEnemies ? GameAudio::WIN_GAME : GameAudio::GAME_OVER);
    if (inTutorial())
        battle.gameTutorial->reset();
    if (dataStore().isPlaygroundMode)
        showTestResult();
    start(FadeInScreen());
}

std::string GameOverScreen::describeOutcome() const {
    return fmt::format("{}\nYour score is {}", ENDINGS[size_t(outcome)].sentence,
                       culture().grouped(battle.topBanner->score));
}

void GameOverScreen::showTestResult() {
    gameOverDesc->setText(describeOutcome() + (outcome == Outcome::GaveUp ? ".\n" : ".  ") +
                          "Head back to the Playground to try again.");
    fadeInScreenContent();
}

Routine GameOverScreen::FadeInScreen() {
    // The rest of this frame may still add to the score and the log.
    co_await nextFrame();
    const bool isTournament = !dataStore().isPlaygroundMode;
    // Sent before the fade, so that the answer can arrive while it runs. The icon is then needed
    // only if the answer is still out when the fade ends.
    if (isTournament)
        getGameResults();
    co_await fade(&widget(), 0, 1, SCREEN_FADE_SECONDS);
    if (isTournament && !gameResultsReturned)
        loadingIcon->setActive(true);
    // The free button is not turned on here, because ContinueOffer::show does that itself.
    continueOffer->gemButton->setInteractable(true);
    backToLobbyButton->setInteractable(true);
}

void GameOverScreen::fadeInScreenContent() {
    gameOverContent->setActive(true);
    start(fade(gameOverContent, 0, 1, CONTENT_FADE_SECONDS));
}

void GameOverScreen::setBusy(bool busy) {
    loadingIcon->setActive(busy);
    continueOffer->setInteractable(!busy);
    backToLobbyButton->setInteractable(!busy);
}

void GameOverScreen::getGameResults() {
    battle.serverComm->getGameResults(tournamentId(), wholePart(battle.topBanner->score),
                                      handler(&GameOverScreen::onGameResultsResponse),
                                      handler(&GameOverScreen::onGameResults400));
}

void GameOverScreen::onGameResultsResponse(const std::string& body) {
    const auto results = readReply<GameResultsResponse>(body);
    if (!results.succeeded()) {
        onGameResults400();
        return;
    }
    // The flag is spent by the first loss for which results arrive, whether or not lives are then
    // bought. The exchange runs only when lives have run out, so giving up or clearing leaves the
    // flag alone, and so does a failed request, which has returned above.
    const bool isFirstLoss = outcome == Outcome::OutOfLives && !std::exchange(boughtMoreLives, true);
    // The place is raised by one for display, so a 0 in the reply stands for first place.
    gameOverDesc->setText(fmt::format("{} and you are currently in {} place out of {} players.\n{}", describeOutcome(),
                                      Helper::getPosition(wholePart(results.place + 1.0)), results.numPlayers,
                                      isFirstLoss ? "If you want to continue playing you can get more lives below."
                                                  : "Head back to the tournament lobby and checkout the standings."));
    if (isFirstLoss && !inTutorial())
        continueOffer->show();
    // Has to precede the save, because the report sent with it contains the action log.
    HistoryManager::addAction(Actions::GAME_OVER, isFirstLoss ? CONTINUE_OFFERED : ENDINGS[size_t(outcome)].code);
    // A provisional save leaves the battle open for a continue. onBackToLobby looks at this step
    // to decide whether a final save is still due.
    saveStep = isFirstLoss ? PROVISIONAL_STEP : FINAL_STEP;
    gameResultsReturned = true;
    saveScore();
}

void GameOverScreen::onGameResults400() {
    // A failure counts as an answer too, or the end of the fade would bring the loading icon up
    // again behind the dialog.
    gameResultsReturned = true;
    loadingIcon->setActive(false);
    offerRetry("Oh No :(", "We were unable to contact the server to save your score",
               handler(&GameOverScreen::retryGetGameResults));
}

void GameOverScreen::retryGetGameResults() {
    battle.modalMessage->hide();
    loadingIcon->setActive(true);
    getGameResults();
}

void GameOverScreen::postScore(int step, Callback answered, Callback failed) {
    // The report is put together anew on each call, so a retry or the final save carries the score
    // and log of that moment.
    battle.serverComm->saveScore(step, deductFee, tournamentId(), dataStore().scoreId, battleReport(battle),
                                 std::move(answered), std::move(failed));
}

void GameOverScreen::saveScore() {
    postScore(saveStep, handler(&GameOverScreen::onSaveScore), handler(&GameOverScreen::onSaveScore400));
}

void GameOverScreen::onSaveScore(const std::string& body) {
    // Cleared on any reply that arrives here, even a refusal.
    dataStore().allTowerAndRelicDataLoaded = false;
    loadingIcon->setActive(false);
    const auto saved = readReply<SaveScoreResponse>(body);
    if (saved.succeeded()) {
        // The fee goes out with each attempt until one succeeds. After that, a later save of the
        // same battle, such as the final one after a provisional one, sends 0 and does not charge
        // again.
        deductFee = 0;
        fadeInScreenContent();
        if (inTutorial())
            battle.gameTutorial->gameOver1(ENDINGS[size_t(outcome)].tutorialState);
    } else if (mentions(saved, "ended")) {
        // Another attempt would not help once the tournament has ended, so this dialog has no
        // retry.
        battle.modalMessage->show("Tournament Ended :(", saved.errorMessage, "Back To Lobby",
                                  handler(&GameOverScreen::dontSaveScore));
    } else {
        offerRetry("Oh no :(", saved.errorMessage, handler(&GameOverScreen::retrySaveScore));
    }
}

void GameOverScreen::onSaveScore400() {
    offerRetry("Oh No :(", "Unable to save your score", handler(&GameOverScreen::retrySaveScore));
}

void GameOverScreen::retrySaveScore() {
    loadingIcon->setActive(true);
    battle.modalMessage->hide();
    saveScore();
}

void GameOverScreen::offerRetry(const std::string& title, const std::string& message, Callback retry) {
    battle.modalMessage->show(title, message, "Retry", std::move(retry), "Don't Save",
                              handler(&GameOverScreen::dontSaveScore));
}

void GameOverScreen::onBackToLobby() {
    battle.play(GameAudio::BUTTON_PRESS);
    setBusy(true);
    // A final save has already been made, so nothing is left to send. After a provisional one the
    // lobby waits until the final save is answered.
    if (saveStep == FINAL_STEP)
        battle.gameLoadScreen->onBackToLobby();
    else
        postScore(FINAL_STEP, handler(&GameOverScreen::onGoToLobbySaveScore),
                  handler(&GameOverScreen::onGoToLobbySaveScore400));
}

void GameOverScreen::onGoToLobbySaveScore(const std::string& body) {
    dataStore().allTowerAndRelicDataLoaded = false;
    const auto saved = readReply<SaveScoreResponse>(body);
    if (saved.succeeded()) {
        battle.gameLoadScreen->onBackToLobby();
        return;
    }
    // The player stays on this screen, so its buttons have to work again behind the dialog. On
    // success they stay off while the lobby loads.
    setBusy(false);
    if (mentions(saved, "tournament ends to submit a score"))
        battle.modalMessage->show("Oh no :(", saved.errorMessage, "Okay", handler(&GameOverScreen::dontSaveScore));
    else
        offerRetry("Oh no :(", saved.errorMessage, handler(&GameOverScreen::goToLobbyRetrySaveScore));
}

void GameOverScreen::onGoToLobbySaveScore400() {
    setBusy(false);
    offerRetry("Oh No :(", "Unable to save your score", handler(&GameOverScreen::goToLobbyRetrySaveScore));
}

void GameOverScreen::goToLobbyRetrySaveScore() {
    battle.modalMessage->hide();
    // Goes through the whole button press again: saveStep is still provisional, so this sends the
    // final save once more.
    onBackToLobby();
}

void GameOverScreen::dontSaveScore() {
    battle.play(GameAudio::BUTTON_PRESS);
    // Stays busy to the end, because the scene is about to be replaced and a second press must not
    // start another load.
    setBusy(true);
    battle.modalMessage->hide();
    battle.gameLoadScreen->onBackToLobby();
}

void GameOverScreen::onBackToPlayground() {
    battle.play(GameAudio::BUTTON_PRESS);
    loadingIcon->setActive(true);
    backToLobbyPlaygroundButton->setInteractable(false);
    // The editor is an optional part, so it is checked as well as the map. If either is absent,
    // the way out is the lobby.
    if (dataStore().playerMap && battle.playgroundUI) {
        // Reset before the editor reloads the scene, so that the reload does not find the test
        // still marked as running.
        dataStore().isTestingMap = 0;
        battle.playgroundUI->returnFromTest();
    } else {
        battle.gameLoadScreen->onBackToLobby();
    }
}

} // namespace qorva
