#pragma once

#include "battle/towers/tower.h"

namespace qorva {

/// A shot as it leaves its tower.
struct Launch {
    Handle<Tower> shootingTower;
    Enemy* target = nullptr;
    Vec3 shotPosition{0};
    float speed = 0, damage = 0, damageToBosses = 0;
    bool critical = false;
    /// For a cannon shell.
    std::optional<int> splashRadius;
};

/// A bullet or a shell that homes in on its enemy. Its object is pooled.
class Projectile : public BattlePart {
public:
    static void addTemplates(BattleScene& battle);
    static Projectile& launch(BattleScene& battle, const Launch& shot);
    using BattlePart::BattlePart;

    /// Returns whether it has landed, and is back in its pool.
    bool move();

private:
    /// Null once the enemy's object has been used for another.
    Enemy* currentTarget() const;
    float damageTo(const Enemy& enemy) const;
    void trackTarget();
    void land();

    Launch shot;
    int targetsLife = 0;
    /// Where the target was last seen.
    Vec3 targetPosition{0};
    GridPosition targetCell;
    bool targetIsSinking = false;
};

} // namespace qorva
