#pragma once

#include "battle/towers/attack_tower.h"

namespace qorva {

/// The pellet, rapid and cannon towers: each turns to its target and fires homing shots.
class GunTower : public AttackTower {
public:
    using AttackTower::AttackTower;

private:
    void executeTower() override;
    void turnGun();
    void shoot();
};

} // namespace qorva
