#pragma once

#include "art/kit.h"
#include "lobby/enemies/enemy_gallery.h"

namespace qorva {

class EnemyRotateController;
class MainLobby;

/// A gallery of the enemies: they stand in a row, and a camera of its own glides from one to the next.
class EnemiesMenu : public Component {
public:
    /// The models are put under `backstage`, which no other camera may draw.
    static EnemiesMenu& build(Widget& parent, Object& backstage, MainLobby& lobby);

    void show();
    bool currentlyAnimatingEnemy() const { return glide.running(); }

private:
    static constexpr int totalEnemies = int(ENEMY_GALLERY.size());
    /// Between two models of the row.
    static constexpr float SPACING = 2;

    static int wrapped(int position) { return (position + totalEnemies) % totalEnemies; }

    void layOutViewer(Widget& panel, Object& backstage);
    void layOutFacts(Widget& panel);

    void setEnemyQualities();
    void showTooltip(const EnemyQuality& quality);
    void onViewNextEnemy() { viewNeighbour(1); }
    void onViewPrevEnemy() { viewNeighbour(-1); }
    void viewNeighbour(int direction);
    Routine AnimateCameraToEnemy(int direction);

    MainLobby* mainLobby = nullptr;
    int currentEnemy = 0;
    RoutineHandle glide;

    Object* enemyCamera = nullptr;
    EnemyRotateController* rotateController = nullptr;
    Text *enemyName = nullptr, *description = nullptr;
    /// By `ENEMY_QUALITIES`.
    std::vector<Text*> qualityValues;
};

} // namespace qorva
