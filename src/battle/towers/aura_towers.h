#pragma once

#include "battle/towers/tower.h"

namespace qorva {

/// A tower that never fires but changes the cells around it, except while it is being upgraded or sold.
class AuraTower : public Tower {
public:
    using Tower::Tower;

protected:
    /// With the strength of `atLevel`, over the present radius.
    virtual void applyAura(int atLevel) = 0;
    virtual void removeAura(int atLevel) = 0;

private:
    void onStart() override { originalY = top->position.y; }
    void onUpdate() override;
    void doTowerSpecificStuffAfterUpgrade() override { applyAura(level); }
    void upgradeStarted() override { removeAura(level - 1); }
    void sellStarted() override { removeAura(level); }
    void sellCancelled() override { applyAura(level); }

    float originalY = 0;
};

/// Slows the enemies around it.
class FrostTower : public AuraTower {
public:
    using AuraTower::AuraTower;

private:
    float slow(int atLevel) const;
    void applyAura(int atLevel) override;
    void removeAura(int atLevel) override;
};

/// Raises the damage of the towers around it.
class SurgeTower : public AuraTower {
public:
    using AuraTower::AuraTower;

private:
    float boost(int atLevel) const;
    void applyAura(int atLevel) override;
    void removeAura(int atLevel) override;
};

} // namespace qorva
