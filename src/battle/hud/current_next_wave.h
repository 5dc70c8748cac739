#pragma once

#include "battle/battle_scene.h"
#include "engine/ui/text.h"

namespace qorva {

/// The current wave's figures, and portraits of its enemy and of the next three.
class CurrentNextWave : public BattlePart {
public:
    static CurrentNextWave& build(Widget& parent, BattleScene& battle);
    using BattlePart::BattlePart;

    void init();
    void advanceNextWave(int wave);

private:
    static constexpr int PORTRAITS = 4;

    void setCurrentWaveDetails(int waveNum);
    /// Portraits for `firstWave` and those after it, each in its slot.
    void setEnemyImages(int firstWave);
    Routine MoveEnemyImages(int waveNum);
    /// From 0, with each in its slot, to 1, with each one slot further and the first one gone.
    void showSlide(float progress);

    Text *currentWaveText = nullptr, *enemyNameText = nullptr, *enemyGoldText = nullptr, *enemyHpText = nullptr;
    std::array<Image*, PORTRAITS> enemyImages{};
    RoutineHandle slide;
};

} // namespace qorva
