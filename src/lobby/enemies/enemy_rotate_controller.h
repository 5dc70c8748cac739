#pragma once

#include "engine/ui/control.h"

namespace qorva {

/// Turns the enemy on show when a finger is dragged across it.
class EnemyRotateController : public Control {
public:
    static constexpr float STARTING_HEADING = 131;

    /// By gallery position.
    std::vector<Object*> enemies;

    /// Puts an enemy back at its starting angle, and makes it the one that is turned.
    void resetRotation(int enemyNum);

    bool wantsPresses() const override { return true; }
    bool wantsDrags() const override { return true; }
    void pointerPressed(Vec2 point) override { startPointerPos = point; }
    void pointerDragged(Vec2 point, Vec2 step) override;

private:
    void turnTo(float degrees);

    size_t shown = 0;
    float heading = STARTING_HEADING;
    Vec2 startPointerPos{0};
};

} // namespace qorva
