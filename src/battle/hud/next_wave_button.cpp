/*
 * Works out the bonus for sending a wave early and keeps the button off while it rests.
 * initNextWave() fixes the full bonus and the wave's length, updateBonusPointDisplay() scales the
 * bonus by the seconds left, and a press hands over the amount last worked out.
 */
#include "battle/hud/next_wave_button.h"

#include "battle/hud/top_banner.h"
#include "battle/numbers.h"
#include "core/history_manager.h"

namespace qorva {
namespace {

/// The full bonus is this share of a wave's own points.
constexpr double BONUS_SHARE = 0.25;

} // namespace

void NextWaveButton::initNextWave(int wave) {
    const WaveData& sent = battle.config.waves[size_t(wave)];
    currentWave = wave;
    // At least 1, because updateBonusPointDisplay() divides by it.
    totalSecondsThisWave = std::max(1, roundedUp(sent.timeBetweenWaves + sent.spacing * float(sent.numToSpawn)));
    totalPointsForNextWave = wholePart(double(sent.numToSpawn) * sent.points * BONUS_SHARE);
    if (totalPointsForNextWave <= 0)
        withdrawBonus();
}

void NextWaveButton::noMoreWaves(int wave) {
    currentWave = wave;
    isMoreWaves = false;
    withdrawBonus();
}

void NextWaveButton::withdrawBonus() {
    currentBonusPoints = 0;
    showBonus("");
}

void NextWaveButton::updateBonusPointDisplay(int secondsLeft) {
    if (totalPointsForNextWave <= 0)
        return;
    // With 50 points for a wave of 30 seconds, 7 seconds left give 11.67, shown as 12.
    currentBonusPoints = roundedUp(float(secondsLeft) / float(totalSecondsThisWave) * float(totalPointsForNextWave));
    showBonus(fmt::format("Bonus Points +{}", currentBonusPoints));
}

void NextWaveButton::onButtonPressed() {
    battle.play(GameAudio::BUTTON_PRESS);
    // Copied first, so that the amount sent and the amount logged agree even if sending the wave
    // changes the field.
    const int bonusPoints = currentBonusPoints;
    if (battle.topBanner->spawnNextWaveEarly(bonusPoints))
        HistoryManager::addAction(Actions::SENT_WAVE_EARLY, currentWave, bonusPoints);
    disableTemporarily(REST_SECONDS);
}

void NextWaveButton::disableTemporarily(int delay) {
    button->setInteractable(false);
    // An older cooldown left running would switch the button on too early.
    cooldownRoutine.stop();
    cooldownRoutine = start(Cooldown(float(delay)));
}

Routine NextWaveButton::Cooldown(float duration) {
    for (float elapsed = 0; elapsed < duration;) {
        if (!isCooldownPaused)
            elapsed += deltaTime();
        nextWaveCooldownImage->fillAmount = 1 - elapsed / duration;
        co_await nextFrame();
    }
    nextWaveCooldownImage->fillAmount = 0;
    // After noMoreWaves() the button stays off for good.
    button->setInteractable(isMoreWaves);
}

} // namespace qorva
