#include "battle/hud/game_speed.h"

#include "core/data_manager.h"

namespace qorva {
namespace {

constexpr float DISABLED_ALPHA = 0.25f;

void enableArrow(Button& arrow, bool enabled) {
    arrow.setInteractable(enabled);
    arrow.widget().alpha = enabled ? 1 : DISABLED_ALPHA;
}

} // namespace

void GameSpeed::onCreate() {
    // A map test leaves the tournament of the last battle in the store, which says nothing of this one.
    const std::optional<Tournament>& tournament = dataStore().tournamentData;
    setActive(dataStore().isTestingMap > 0 || (tournament && tournament->id != TUTORIAL_TOURNAMENT_ID));
    resetSpeedToDefault();
}

void GameSpeed::incrementGameSpeed() {
    battle.play(GameAudio::EMPTY_CLICK);
    setSpeed(currentGameSpeed + 1);
}

void GameSpeed::decrementGameSpeed() {
    battle.play(GameAudio::EMPTY_CLICK);
    setSpeed(currentGameSpeed - 1);
}

void GameSpeed::setSpeed(int step) {
    currentGameSpeed = std::clamp(step, SLOWEST, FASTEST);
    engine().timeScale = float(currentGameSpeed) / NORMAL;
    currentSpeedDisplay->setText(culture().number(engine().timeScale));
    enableArrow(*leftArrow, currentGameSpeed > SLOWEST);
    enableArrow(*rightArrow, currentGameSpeed < FASTEST);
}

} // namespace qorva
