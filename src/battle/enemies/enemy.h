#pragma once

#include "battle/battle_scene.h"
#include "battle/effects.h"
#include "battle/map/path_field.h"
#include "core/records/enemy_kinds.h"

namespace qorva {

class Tower;

/// One enemy, from rising out of the ground to its death or its arrival. Its object is pooled.
class Enemy : public BattlePart {
public:
    static Enemy& build(Object& parent, BattleScene& battle, int kindNumber);
    Enemy(BattleScene& scene, int kindNumber)
        : BattlePart(scene), id(kindNumber), kind(ENEMY_KINDS.at(size_t(kindNumber))) {}

    /// An enemy's hit points after the power-up that raises them.
    static float hitPointsOf(const WaveData& wave);

    void spawn(int wave, int bonusShare, GridPosition cell);
    Vec3 position() const { return object().position; }

    bool isWorthShooting() const { return hiddenHp > 0 && !currentlyTeleporting; }
    /// It has reached the end of its path.
    bool isSinking() const { return !isNotAtGoal; }
    void addTargetingTower(Tower& tower);
    void removeTargetingTower(Tower& tower);

    /// A shot has been fired: its damage is predicted now, and `shotLanded` must follow.
    void doDamage(float damage);
    /// Returns whether this killed it.
    bool hit(float damage);
    /// After the shot's own `hit`. Returns whether it died now, as predicted, although rounding had left it a sliver.
    bool shotLanded();
    void applyNukeDamage();

    /// It leaves the map and takes no damage until `finishTeleport`.
    void beginTeleport();
    void finishTeleport(GridPosition cell);

    const int id;
    const EnemyKind& kind;
    /// Counts this object's lives, so that a shot at one enemy leaves the next alone.
    int timesSpawned = 0;
    int waveNum = 0;
    int currCol = 0, currRow = 0;
    /// Predicted from the shots fired at it, and as damage has really landed.
    float hiddenHp = 0, visibleHp = 0;
    /// In steps a second.
    float speed = 0, speedAfterReduction = 0;
    int gold = 0, bonusPoints = 0;
    float points = 0;

private:
    void initEnemyPosition(GridPosition cell);
    GridTile& tile() const;
    PathStep getPathDirections() const;
    float getYRotationDirection() const;
    void enterNextCell();
    void reachEndOfPath();
    void turn(float timeToRotate);
    void clearTargetingTowers();
    void die();

    /// This frame's time, or none while the enemies are paused.
    float activeTime() const;
    /// Calls `apply` with a progress up to 1 over `duration` seconds of unpaused time.
    template <class Apply> Routine Animate(float duration, Apply apply);
    Routine RevealEnemyAtStartLocation();
    Routine MoveEnemy();
    Routine HideEnemyAtEndLocation();
    Routine PretendEnemyAtEndLocation();

    void showHealth();
    void showStride(float progress);
    void hideBarAndShadow();

    /// The part that turns; the bar and the shadow stay level.
    Object* body = nullptr;
    Object* model = nullptr;
    Object* shadow = nullptr;
    FloatingBar healthBar;

    PathStep path;
    float maxHp = 0;
    int shotsInFlight = 0;
    std::vector<Handle<Tower>> targetingTowers;
    bool isNotAtGoal = true, isNotDead = true, currentlyTeleporting = false;
    /// It reached an exit alive and cost a life; it only sinks out of sight now.
    bool hasLeft = false;
    RoutineHandle turnRoutine;
};

} // namespace qorva
