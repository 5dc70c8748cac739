#pragma once

#include "battle/battle_scene.h"
#include "engine/ui/text.h"

namespace qorva {

/// Calls the next wave early, for a bonus that shrinks as the countdown runs.
class NextWaveButton : public BattlePart {
public:
    /// How long the button is off after every wave.
    static constexpr int REST_SECONDS = 3;

    static NextWaveButton& build(Widget& parent, BattleScene& battle);
    using BattlePart::BattlePart;

    /// A wave has been queued, with more to follow or none.
    void initNextWave(int wave);
    void noMoreWaves(int wave);
    void updateBonusPointDisplay(int secondsLeft);

    void disableTemporarily(int delay);
    void pauseCooldown() { isCooldownPaused = true; }
    void resumeCooldown() { isCooldownPaused = false; }

    /// Can be hidden without stopping a cooldown.
    Button* button = nullptr;

private:
    void onButtonPressed();
    void withdrawBonus();
    void showBonus(std::string line);
    Routine Cooldown(float duration);

    Text *nextWaveButtonLabel = nullptr, *bonusPointsText = nullptr;
    Image* nextWaveCooldownImage = nullptr;
    int totalSecondsThisWave = 0, totalPointsForNextWave = 0, currentBonusPoints = 0, currentWave = 0;
    bool isMoreWaves = true, isCooldownPaused = false;
    RoutineHandle cooldownRoutine;
};

} // namespace qorva
