#pragma once

#include "battle/towers/tower.h"

namespace qorva {

/// A tower that deals damage, and so can be boosted and can hit critically.
class AttackTower : public Tower {
public:
    using Tower::Tower;
    void refreshSurgePercent() override;

protected:
    struct Shot {
        float damage = 0, damageToBosses = 0;
        bool critical = false;
    };

    void onCreate() override;
    /// Counts a shot and rolls for its damage.
    Shot takeShot();

private:
    Object* surgePlus = nullptr;
};

} // namespace qorva
