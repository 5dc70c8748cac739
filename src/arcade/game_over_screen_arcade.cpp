/*
 * Runs the end of an arcade battle: the screen fades in while the result goes to the server, then
 * the stage's three goals are judged one after another. The main content stays hidden until a
 * reply succeeds; a failed one leads to the retry dialog. `saveStep` decides the way out. A final
 * result is booked when its reply arrives, so leaving needs no further request, while a
 * provisional one is sent again as final on the way back and booked then.
 */
#include "arcade/game_over_screen_arcade.h"

#include "battle/hud/battle_report.h"
#include "battle/hud/game_load_screen.h"
#include "battle/hud/game_speed.h"
#include "battle/hud/sidebar_game_stats.h"
#include "battle/hud/top_banner.h"
#include "core/data_manager.h"
#include "core/history_manager.h"
#include "core/modal_message.h"
#include "engine/scene/tween.h"

namespace qorva {
namespace {

constexpr float SCREEN_FADE_SECONDS = 0.75f, CONTENT_FADE_SECONDS = 0.5f, PAUSE_BEFORE_STARS = 0.75f;

Zone& playedZone() { return dataStore().zones.at(size_t(dataStore().currentArcadeZoneIndex)); }

Stage& playedStage() { return playedZone().stages.at(size_t(dataStore().currentArcadeStageIndex)); }

/// Leaves the new stars and prizes in the data store, for the lobby to show.
void book(const ArcadeGameResultsResponse& results) {
    const ArcadeRewards& won = results.rewards;
    dataStore().unclaimedPrizes = {won.exp,         won.gold,        won.gems,          won.goldenTicket,
                                   won.levelUpGold, won.levelUpGems, won.levelUpPoints, won.levelsGained};
    // Counts only stars beyond the earlier ones: 3 now after 1 before gives 2, while 1 now after 2
    // gives 0. A negative earlier count is taken as 0, so the gain can't pass 3.
    const int newStars = std::max(0, std::clamp(results.achievedStars, 0, 3) - std::max(results.previousStars, 0));
    playedStage().newlyAchievedStars = newStars;
    playedZone().zoneStarsAchieved += newStars;
}

std::string timesLogged(char action) {
    return std::to_string(std::ranges::count(HistoryManager::getAllActions(), action));
}

} // namespace

// Can run again after a continue, so it resets what belongs to one ending but leaves
// `boughtMoreLives` and `saveStep` alone.
void GameOverScreenArcade::show(bool cleared, bool quit) {
    noMoreEnemies = cleared;
    gaveUp = quit;
    gameResultsReturned = false;
    setActive(true);
    widget().alpha = 0;
    mainContent->setActive(false);
    continueOffer->hide();
    // Locks the buttons. The spinner that comes with it is hidden again below, as `FadeInScreen`
    // shows it only if the answer outlasts the fade.
    setBusy(true);
    loadingIcon->setActive(false);
    battle.gameSpeed->resetSpeedToDefault();
    battle.play(GameAudio::ARCADE_GAME_OVER);
    start(FadeInScreen());
}

Routine GameOverScreenArcade::FadeInScreen() {
    // The rest of this frame may still add to the score and the log.
    co_await nextFrame();
    // Giving up outranks a clearance. The first loss gives CONTINUE_OFFERED and a later one
    // OUT_OF_LIVES, since `showResults` has set `boughtMoreLives` by then.
    const int ending = !gaveUp && noMoreEnemies ? EndCode::CLEARED
                       : boughtMoreLives        ? EndCode::OUT_OF_LIVES
                                                : EndCode::CONTINUE_OFFERED;
    HistoryManager::addAction(Actions::GAME_OVER, ending);
    // No continue follows a clearance, so its result is final at once and a player who closes the game here keeps it.
    if (ending == EndCode::CLEARED)
        saveStep = FINAL_STEP;
    getArcadeResults();
    displayGameStats();
    co_await fade(&widget(), 0, 1, SCREEN_FADE_SECONDS);
    if (!gameResultsReturned)
        loadingIcon->setActive(true);
}

void GameOverScreenArcade::displayGameStats() {
    SidebarGameStats& stats = *battle.sidebarGameStats;
    const BattleReport report = battleReport(battle);
    stats.refreshGameStats();
    gameScoreValue->setText(culture().grouped(battle.topBanner->score));
    gameLengthValue->setText(TopBanner::formatTime(battle.topBanner->secondsPlayed));
    wavesClearedValue->setText(std::to_string(stats.wavesCleared()));
    livesLostValue->setText(timesLogged(Actions::ENEMY_REACH_GOAL));
    enemiesKilledValue->setText(culture().grouped(stats.enemiesKilled));
    shotsFiredValue->setText(culture().grouped(stats.shotsFired));
    towersBuiltValue->setText(std::to_string(report.towersBuilt));
    towersSoldValue->setText(std::to_string(report.towersSold));
    wavesSentEarlyValue->setText(timesLogged(Actions::SENT_WAVE_EARLY));
}

// Also serves as the continue offer's `onBusy`, so the way back is locked while the offer reports
// that it is busy.
void GameOverScreenArcade::setBusy(bool busy) {
    loadingIcon->setActive(busy);
    continueOffer->setInteractable(!busy);
    backToArcadeButton->setInteractable(!busy);
}

// A failed request brings the empty text, which reads as a refusal.
void GameOverScreenArcade::send(int step, Callback answered) {
    battle.serverComm->getArcadeResults(step, dataStore().arcadeZoneNumber, dataStore().arcadeStageNumber,
                                        battleReport(battle), answered, answered);
}

void GameOverScreenArcade::getArcadeResults() {
    send(saveStep, handler(&GameOverScreenArcade::onArcadeResultsResponse));
}

void GameOverScreenArcade::onArcadeResultsResponse(const std::string& text) {
    dataStore().allTowerAndRelicDataLoaded = false;
    // Set on failure too, or the end of the fade would bring up the spinner beside the retry
    // dialog.
    gameResultsReturned = true;
    loadingIcon->setActive(false);
    const auto results = readReply<ArcadeGameResultsResponse>(text);
    if (!results.succeeded())
        return offerRetry(handler(&GameOverScreenArcade::retryGetArcadeResults));
    showResults(results);
    // Booking a provisional result would add its stars to the zone twice, as the final one is
    // booked later.
    if (saveStep == FINAL_STEP)
        book(results);
}

void GameOverScreenArcade::retryGetArcadeResults() {
    battle.modalMessage->hide();
    loadingIcon->setActive(true);
    getArcadeResults();
}

void GameOverScreenArcade::offerRetry(Callback retry) {
    battle.modalMessage->show("Oh No :(", "We were unable to contact the server to save your results", "Retry",
                              std::move(retry), "Don't Save", handler(&GameOverScreenArcade::dontSaveScore));
}

void GameOverScreenArcade::showResults(const ArcadeGameResultsResponse& results) {
    stageHeader->setText(
        fmt::format("Zone {} - Stage {} Results", dataStore().arcadeZoneNumber, dataStore().arcadeStageNumber));
    gameOverReason->setText(gaveUp          ? "You chose to give up!"
                            : noMoreEnemies ? "You cleared all the enemies!  Nice work!"
                                            : "You ran out of lives!");
    // The exchange runs only after a loss or a surrender, so a clearance leaves the flag as it is.
    // The first such ending reads false and shows the offer; the next reads true and doesn't.
    if ((gaveUp || !noMoreEnemies) && !std::exchange(boughtMoreLives, true))
        continueOffer->show();

    const Stage& currentStage = playedStage();
    goals[0].goalDesc->setText(currentStage.oneStarDesc);
    goals[1].goalDesc->setText(currentStage.twoStarDesc);
    goals[2].goalDesc->setText(currentStage.threeStarDesc);
    // The slots may still show the stars of an ending before a continue.
    for (const Goal& goal : goals) {
        goal.starIcon.setWon(false);
        goal.resultDesc->widget().alpha = 0;
    }
    start(FadeInScreenContent(results));
}

// Takes the results by value, because they live in a local of the reply handler, which is gone
// when the fade resumes this routine.
Routine GameOverScreenArcade::FadeInScreenContent(ArcadeGameResultsResponse results) {
    mainContent->setActive(true);
    co_await fade(mainContent, 0, 1, CONTENT_FADE_SECONDS);
    // Comes before the stars, so the player can act without waiting for them.
    setBusy(false);
    co_await ShowStars(std::move(results));
}

// The buttons stay as they are afterwards: a gem purchase may be out, and a second tap would buy twice.
Routine GameOverScreenArcade::ShowStars(ArcadeGameResultsResponse results) {
    co_await seconds(PAUSE_BEFORE_STARS);
    co_await ShowStar(&goals[0], results.star1);
    co_await ShowStar(&goals[1], results.star2);
    co_await ShowStar(&goals[2], results.star3);
}

Routine GameOverScreenArcade::ShowStar(const Goal* goal, StarResult result) {
    goal->resultDesc->setText(result.description);
    goal->colorResult(result.achieved);
    if (result.achieved) {
        battle.play(GameAudio::ARCADE_COLLECT_STAR);
        // Started but not awaited: the star moves while its text fades in, and the next goal waits
        // for the fade alone.
        start(goal->starIcon.AnimateStar());
    }
    co_await fade(&goal->resultDesc->widget(), 0, 1, StarSlot::LANDING_SECONDS);
}

void GameOverScreenArcade::onBackToLobby() {
    battle.play(GameAudio::BUTTON_PRESS);
    setBusy(true);
    // This button appears only after a successful reply, so a final result is already booked here.
    if (saveStep == FINAL_STEP)
        battle.gameLoadScreen->onBackToLobby();
    else
        send(FINAL_STEP, handler(&GameOverScreenArcade::onSaveScoreBackToLobby));
}

void GameOverScreenArcade::onSaveScoreBackToLobby(const std::string& text) {
    const auto results = readReply<ArcadeGameResultsResponse>(text);
    if (!results.succeeded()) {
        loadingIcon->setActive(false);
        return offerRetry(handler(&GameOverScreenArcade::retrySaveScoreBackToLobby));
    }
    book(results);
    battle.gameLoadScreen->onBackToLobby();
}

void GameOverScreenArcade::retrySaveScoreBackToLobby() {
    battle.modalMessage->hide();
    // `saveStep` is still provisional, so this sends the final step again.
    onBackToLobby();
}

void GameOverScreenArcade::dontSaveScore() {
    battle.play(GameAudio::BUTTON_PRESS);
    setBusy(true);
    battle.modalMessage->hide();
    battle.gameLoadScreen->onBackToLobby();
}

} // namespace qorva
