#pragma once

#include "battle/battle_scene.h"
#include "engine/ui/text.h"

namespace qorva {

/// Counts down the seconds for which the enemies stand still, after a continue or a freeze.
class RestartTimer : public BattlePart {
public:
    static RestartTimer& build(Widget& parent, BattleScene& battle);
    using BattlePart::BattlePart;

    void show(int timeLeft);
    /// The second that has begun still runs out.
    void pause() { isPaused = true; }
    void resume() { isPaused = false; }
    /// Whether the enemies have yet to be released by this countdown.
    bool isCountingDown() const { return countingDown; }

private:
    Routine Countdown(int secondsLeft);

    Text* countdownText = nullptr;
    bool isPaused = false, countingDown = false;
};

} // namespace qorva
