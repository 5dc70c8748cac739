/*
 * Runs the countdown after which the enemies move again, with the next wave button switched off
 * for the same number of seconds.
 */
#include "battle/hud/restart_timer.h"

#include "battle/hud/next_wave_button.h"
#include "battle/main_manager.h"
#include "engine/scene/tween.h"

namespace qorva {
namespace {

constexpr int LAST_BEEPS = 3;
constexpr float TIMER_FADE_SECONDS = 0.5f;

} // namespace

void RestartTimer::show(int timeLeft) {
    // Ends an earlier countdown, which would otherwise release the enemies too soon or fade this
    // one out.
    stopAllRoutines();
    setActive(true);
    widget().alpha = 1;
    isPaused = false;
    countingDown = true;
    battle.nextWaveButton->resumeCooldown();
    battle.nextWaveButton->disableTemporarily(timeLeft);
    start(Countdown(timeLeft));
}

Routine RestartTimer::Countdown(int secondsLeft) {
    for (; secondsLeft > 0; --secondsLeft) {
        if (secondsLeft <= LAST_BEEPS)
            battle.play(GameAudio::COUNDOWN_BEEP);
        countdownText->setText(std::to_string(secondsLeft));
        co_await seconds(1);
        while (isPaused)
            co_await nextFrame();
    }
    countdownText->setText("0");
    // Cleared before the fade, so that resuming from the pause menu during it unpauses the
    // enemies.
    countingDown = false;
    battle.mainManager->resumeEnemyMovement();
    co_await fade(&widget(), 1, 0, TIMER_FADE_SECONDS);
    setActive(false);
}

} // namespace qorva
