#pragma once

#include "battle/towers/attack_tower.h"
#include "engine/scene/animator.h"

namespace qorva {

/// Bursts on a timer, enemies or not, and hurts all that stand next to it.
class SpikeTower : public AttackTower {
public:
    using AttackTower::AttackTower;

private:
    void onCreate() override;
    void executeTower() override;
    void upgradeStarted() override { animator->setTrigger("Idle"); }
    void burst();

    Animator* animator = nullptr;
};

} // namespace qorva
