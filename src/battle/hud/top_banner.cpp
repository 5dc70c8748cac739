/*
 * Keeps gold, lives and score with their texts, and runs the clock that sends the waves.
 * updateTimeRemaining() counts down frame by frame and sends a wave at zero; a press on the next
 * wave button comes in through spawnNextWaveEarly(). Both go through sendWave(), which restarts
 * the clock, until clearTimer() marks the last wave as sent.
 */
#include "battle/hud/top_banner.h"

#include "battle/hud/next_wave_button.h"
#include "battle/hud/sidebar_game_stats.h"
#include "battle/main_manager.h"
#include "battle/numbers.h"
#include "core/data_manager.h"

namespace qorva {
namespace {

constexpr int BEEPING_SECONDS = 3;

} // namespace

void TopBanner::init() {
    // The starting amounts are added to what is there, so calling this twice would count them
    // twice.
    addGold(battle.config.initialGold);
    addGold(wholePart(dataStore().gameUpgrade(PowerUp::STARTING_GOLD)));
    addLives(battle.config.lives);
    addLives(wholePart(dataStore().gameUpgrade(PowerUp::EXTRA_LIVES)));
    addScore(0);
    timeRemaining = currentlyDisplayedTime = battle.config.initialTime;
    timeText->setText(culture().number(timeRemaining));
}

void TopBanner::addGold(int amount) {
    // Added as doubles, so the sum itself can't overflow an int.
    gold = wholePart(double(gold) + amount);
    goldText->setText(culture().grouped(gold));
}

void TopBanner::addLives(int amount) {
    lives = wholePart(double(lives) + amount);
    livesText->setText(std::to_string(lives));
}

bool TopBanner::lostLife() {
    addLives(-1);
    // True only on reaching zero; a further loss gives -1 and returns false.
    return lives == 0;
}

void TopBanner::addScore(float amount) {
    score += amount;
    scoreText->setText(culture().grouped(score));
}

int TopBanner::updateTimeRemaining() {
    if (isPaused)
        return -1;
    gameplayTime += deltaTime();
    timeRemaining -= deltaTime();
    if (timeRemaining <= 0 && !allWavesSpawned) {
        sendWave(0);
        battle.nextWaveButton->disableTemporarily(NextWaveButton::REST_SECONDS);
    }

    const int shown = roundedUp(timeRemaining);
    // Going from 9.4 to 9.1 still shows 10, so nothing happens; at 9.0 the display changes to 9
    // and the second is reported.
    if (float(shown) == currentlyDisplayedTime)
        return -1;
    // After the last wave the countdown goes on unseen, to keep the game length ticking.
    showTime(shown);
    setSecondsPlayed(secondsPlayed + 1);
    if (allWavesSpawned)
        return -1;
    if (wave == 0 && shown <= BEEPING_SECONDS)
        battle.play(GameAudio::COUNDOWN_BEEP);
    return shown;
}

bool TopBanner::spawnNextWaveEarly(int bonusPoints) {
    if (isPaused || timeRemaining <= 0 || allWavesSpawned)
        return false;
    sendWave(bonusPoints);
    if (const int shown = roundedUp(timeRemaining); float(shown) != currentlyDisplayedTime && !allWavesSpawned) {
        showTime(shown);
        // showTime() has used up the change that updateTimeRemaining() would count, so the seconds
        // are taken from the running time instead.
        setSecondsPlayed(wholePart(gameplayTime));
    }
    return true;
}

void TopBanner::sendWave(int bonusPoints) {
    // There is no check of the index here: callers stop once allWavesSpawned is set, so
    // clearTimer() must follow the last wave.
    const WaveData& sent = battle.config.waves[size_t(wave)];
    timeRemaining =
        sent.timeBetweenWaves + sent.spacing * float(sent.numToSpawn) + dataStore().gameUpgrade(PowerUp::WAVE_TIME);
    battle.mainManager->spawnNextWave(wave, bonusPoints);
    // Raised after the call, so while the wave is being spawned this still holds its own index.
    ++wave;
}

void TopBanner::addBonusTime(float amount) {
    timeRemaining += amount;
    showTime(roundedUp(timeRemaining));
}

void TopBanner::clearTimer() {
    timeText->setText("");
    allWavesSpawned = true;
}

void TopBanner::showTime(int seconds) {
    currentlyDisplayedTime = float(seconds);
    if (!allWavesSpawned)
        timeText->setText(std::to_string(seconds));
}

void TopBanner::setSecondsPlayed(int seconds) {
    secondsPlayed = seconds;
    battle.sidebarGameStats->showGameLength(formatTime(seconds));
}

} // namespace qorva
