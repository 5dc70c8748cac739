/*
 * Turns the shown model by horizontal drags, adding each movement to the heading kept since the
 * last reset.
 */
#include "lobby/enemies/enemy_rotate_controller.h"

namespace qorva {

void EnemyRotateController::resetRotation(int enemyNum) {
    shown = size_t(enemyNum);
    turnTo(STARTING_HEADING);
}

void EnemyRotateController::pointerDragged(Vec2 point, Vec2) {
    constexpr float dragValueScale = 0.3f;
    // A drag of 100 to the left adds 30 degrees. The start point then moves along, so no distance
    // is counted twice.
    turnTo(heading + dragValueScale * (startPointerPos.x - point.x));
    startPointerPos = point;
}

void EnemyRotateController::turnTo(float degrees) {
    heading = degrees;
    enemies.at(shown)->rotation = euler(0, heading, 0);
}

} // namespace qorva
