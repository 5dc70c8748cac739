/*
 * Keeps the speed as a whole number of steps, so that stepping and clamping stay exact, and
 * divides by NORMAL only to set the engine's time scale.
 */
#pragma once

#include "battle/battle_scene.h"
#include "engine/ui/text.h"

namespace qorva {

/// Sets the time scale, in quarters from 0.25 to 3.
class GameSpeed : public BattlePart {
public:
    static GameSpeed& build(Widget& parent, BattleScene& battle);
    using BattlePart::BattlePart;

    void resetSpeedToDefault() { setSpeed(NORMAL); }

private:
    // Step 1 gives 1 / 4 = 0.25, and step 12 gives 3.
    static constexpr int SLOWEST = 1, NORMAL = 4, FASTEST = 12;

    void onCreate() override;
    void incrementGameSpeed();
    void decrementGameSpeed();
    void setSpeed(int step);

    int currentGameSpeed = NORMAL;
    Button *leftArrow = nullptr, *rightArrow = nullptr;
    Text* currentSpeedDisplay = nullptr;
};

} // namespace qorva
