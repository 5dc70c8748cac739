/*
 * Shows one enemy of the gallery at a time and glides the camera to its neighbour. currentEnemy
 * selects the text, the yes or no values and the model that can be turned; show() brings all of
 * them in line with it. A glide changes it halfway and calls show() again, and further steps are
 * ignored while the glide runs.
 */
#include "lobby/enemies/enemies_menu.h"

#include "engine/scene/tween.h"
#include "lobby/enemies/enemy_rotate_controller.h"
#include "lobby/main_lobby.h"

namespace qorva {

void EnemiesMenu::show() {
    rotateController->resetRotation(currentEnemy);
    setEnemyQualities();
}

void EnemiesMenu::setEnemyQualities() {
    const EnemyKind& enemy = *ENEMY_GALLERY.at(size_t(currentEnemy));
    enemyName->setText(std::string(enemy.displayName));
    description->setText(std::string(enemy.description));
    // Value n reads bit n, so the labels must keep the order of ENEMY_QUALITIES.
    for (size_t bit = 0; bit < qualityValues.size(); ++bit)
        qualityValues[bit]->setText(qualitiesOf(enemy) >> bit & 1 ? "<color=#41FF2F>Yes</color>"
                                                                  : "<color=#FFF990>No</color>");
}

void EnemiesMenu::showTooltip(const EnemyQuality& quality) {
    mainLobby->click();
    mainLobby->showNotice(quality.title, quality.tooltip);
}

void EnemiesMenu::viewNeighbour(int direction) {
    if (currentlyAnimatingEnemy())
        return;
    mainLobby->click();
    glide = start(AnimateCameraToEnemy(direction));
}

Routine EnemiesMenu::AnimateCameraToEnemy(int direction) {
    constexpr float GLIDE_SECONDS = 0.75f;
    const int next = wrapped(currentEnemy + direction);
    // With ten enemies and a step from 9 to 0, x reaches 2 * 9.5 = 19 at halfway and goes on from
    // 2 * -0.5 = -1. The copies at both ends of the row make the two views match.
    co_await tween(GLIDE_SECONDS, [this, next, direction](float t) {
        if (t >= 0.5f && currentEnemy != next) {
            currentEnemy = next;
            show();
        }
        // The second half is measured from the new enemy, which makes the jump from one end of the row to the other.
        const float travelled = smoothstep(smoothstep(t)) - (currentEnemy == next ? 1.f : 0.f);
        enemyCamera->position.x = SPACING * (float(currentEnemy) + float(direction) * travelled);
    });
}

} // namespace qorva
