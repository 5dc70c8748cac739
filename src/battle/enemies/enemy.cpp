/*
 * Runs an enemy's life as a chain of routines: it rises, walks from cell to cell, and at the end
 * of its path sinks away, unless it dies first. Damage is counted twice. `doDamage` lowers
 * `hiddenHp` when a shot is fired, so that towers can turn away from an enemy already doomed, and
 * `hit` lowers `visibleHp` when it lands. Each shot calls `doDamage`, then `hit`, then
 * `shotLanded`. Tiles keep their own lists of enemies, so every change of cell has to leave the
 * old tile before `currCol` and `currRow` change.
 */
#include "battle/enemies/enemy.h"

#include "battle/enemies/enemy_manager.h"
#include "battle/map/map_manager.h"
#include "battle/numbers.h"
#include "battle/towers/tower.h"
#include "core/data_manager.h"
#include "core/pool_manager.h"

namespace qorva {
namespace {

constexpr float WALKING_HEIGHT = 1, BURIED_HEIGHT = -1.5f, PRETENDING_HEIGHT = -1;
constexpr Vec3 BURIED_SCALE{0.2f}, FULL_SCALE{1};
constexpr float REVEAL_SECONDS = 1, SHADOW_DELAY = 0.25f, HIDE_SECONDS = 1, PRETEND_SECONDS = 2.5f;
constexpr float TURN_SECONDS = 0.25f;
constexpr float SPEED_UP_PER_CELL = 0.02f, TOP_SPEED = 5;
constexpr float POINTS_PER_HIT_POINT_BONUS = 1.25f;
/// Four nukes halve an enemy's hit points.
constexpr float LEFT_BY_NUKE = 0.8409f;

} // namespace

float Enemy::hitPointsOf(const WaveData& wave) {
    return wave.hp + percent(wave.hp * dataStore().gameUpgrade(PowerUp::ENEMY_HIT_POINTS));
}

// Resets what the pooled object kept from its last life. `wave` must be a valid index into the
// waves of the config. Placing the enemy comes last, because that starts its routines.
void Enemy::spawn(int wave, int bonusShare, GridPosition cell) {
    const WaveData& data = battle.config.waves[size_t(wave)];
    ++timesSpawned;
    shotsInFlight = 0;
    waveNum = wave;
    speed = speedAfterReduction = data.speed;
    gold = data.gold;
    maxHp = hiddenHp = visibleHp = hitPointsOf(data);
    bonusPoints = bonusShare;
    const float basePoints = float(bonusShare) + float(data.points);
    // Points grow 1.25 times as fast as hit points: an upgrade that adds 20 percent to hit points
    // adds 25 percent here.
    points = basePoints +
             basePoints * (percent(dataStore().gameUpgrade(PowerUp::ENEMY_HIT_POINTS)) * POINTS_PER_HIT_POINT_BONUS);
    showHealth();
    initEnemyPosition(cell);
}

// Shared by `spawn` and `finishTeleport`, so it leaves hit points, speed and the count of shots
// alone. The path is read before the body is turned, since the angle comes from it.
void Enemy::initEnemyPosition(GridPosition cell) {
    isNotAtGoal = isNotDead = true;
    currentlyTeleporting = hasLeft = false;
    currCol = cell.col;
    currRow = cell.row;
    path = getPathDirections();
    object().position = cellCentre(currCol, currRow, BURIED_HEIGHT);
    object().rotation = euler(0, 0, 0);
    object().scale = BURIED_SCALE;
    body->rotation = euler(-90, getYRotationDirection(), 0);
    hideBarAndShadow();
    start(RevealEnemyAtStartLocation());
}

GridTile& Enemy::tile() const { return battle.mapManager->tile(currCol, currRow); }

PathStep Enemy::getPathDirections() const { return battle.mapManager->paths(kind.goReverse).step(currCol, currRow); }

// A step of (0, 1) gives 0 degrees and one of (1, 0) gives 90.
float Enemy::getYRotationDirection() const { return glm::degrees(std::atan2(float(path.x), float(path.y))); }

float Enemy::activeTime() const { return battle.enemyManager->isPaused() ? 0 : deltaTime(); }

// During a pause progress stands still, but `apply` still runs each frame with the same value.
template <class Apply> Routine Enemy::Animate(float duration, Apply apply) {
    for (float progress = 0; progress < 1;) {
        progress += activeTime() / duration;
        apply(progress);
        co_await nextFrame();
    }
}

Routine Enemy::RevealEnemyAtStartLocation() {
    co_await Animate(REVEAL_SECONDS, [this](float t) {
        object().position.y = blend(BURIED_HEIGHT, WALKING_HEIGHT, t);
        object().scale = blend(BURIED_SCALE, FULL_SCALE, t);
    });
    healthBar.whole->setActive(true);
    // A fast enemy on a short path may have arrived before the delay is over; its shadow then
    // stays hidden.
    after(SHADOW_DELAY, [this] { shadow->setActive(isNotAtGoal); });
    // A tower may have been built in its way while it rose.
    path = getPathDirections();
    start(MoveEnemy());
}

Routine Enemy::MoveEnemy() {
    tile().addEnemyToTile(*this);
    for (;;) {
        const Vec3 from = position(), to = from + Vec3{path.x, 0, path.y};
        turn(TURN_SECONDS);
        bool pastHalfway = false;
        // A long frame can carry progress from 0.4 past 1 before the middle was handled. The
        // second condition keeps the loop going, so that each step enters its next cell exactly
        // once.
        for (float progress = 0; progress < 1 || !pastHalfway;) {
            if (!pastHalfway && progress >= 0.5f) {
                pastHalfway = true;
                // Back to the exact middle, because entering the cell may change the speed for the
                // second half.
                progress = 0.5f;
                enterNextCell();
            }
            progress += activeTime() * speedAfterReduction;
            object().position = blend(from, to, progress);
            showStride(clamp01(progress));
            co_await nextFrame();
        }
        const PathStep next = getPathDirections();
        // An empty step marks the end. `path` keeps the last real direction, which the final dive
        // still needs.
        if (next == PathStep{})
            break;
        path = next;
    }
    reachEndOfPath();
}

// Called midway between two cells. `tile` looks up the current column and row, so the enemy has to
// be removed before they change.
void Enemy::enterNextCell() {
    tile().removeEnemyFromTile(*this);
    currCol += path.x;
    currRow += path.y;
    tile().addEnemyToTile(*this);
    if (!kind.immuneToFrost)
        speedAfterReduction = (1 - clamp01(tile().getSpeedReduction())) * speed;
    if (kind.speedsUpOverTime)
        speed = std::min(speed + SPEED_UP_PER_CELL, TOP_SPEED);
}

// At the end of its path it tips forward, to dive.
void Enemy::turn(float timeToRotate) {
    const Quat from = body->rotation, to = euler(isNotAtGoal ? 0 : 90, getYRotationDirection(), 0);
    // Two turns at once would both write the body's rotation.
    turnRoutine.stop();
    if (from != to)
        turnRoutine = start(
            Animate(timeToRotate, [this, from, to](float t) { body->rotation = t < 1 ? blend(from, to, t) : to; }));
}

void Enemy::reachEndOfPath() {
    isNotAtGoal = false;
    hideBarAndShadow();
    clearTargetingTowers();
    // Enough damage to kill it is already in the air, so it is not reported as having reached the
    // goal.
    if (hiddenHp <= 0) {
        start(PretendEnemyAtEndLocation());
    } else {
        hasLeft = true;
        battle.enemyManager->enemyReachedGoal(*this);
        start(HideEnemyAtEndLocation());
    }
}

Routine Enemy::HideEnemyAtEndLocation() {
    turn(TURN_SECONDS);
    tile().removeEnemyFromTile(*this);
    co_await Animate(HIDE_SECONDS, [this](float t) {
        object().position.y = blend(WALKING_HEIGHT, BURIED_HEIGHT, t);
        object().scale = blend(FULL_SCALE, BURIED_SCALE, t);
    });
    // Shots in the air still have to report to this object. Returned too early, it could be
    // spawned again with its count at zero while they were on their way.
    while (shotsInFlight > 0)
        co_await nextFrame();
    battle.poolManager->returnObject(object());
}

// The shots that will kill it are on their way, so it costs no life and only sinks slowly.
Routine Enemy::PretendEnemyAtEndLocation() {
    // It stays on its tile and is not returned to the pool here; the shots that land will end it
    // through `die`.
    turn(2 * TURN_SECONDS);
    co_await Animate(PRETEND_SECONDS,
                     [this](float t) { object().position.y = blend(WALKING_HEIGHT, PRETENDING_HEIGHT, t); });
}

void Enemy::addTargetingTower(Tower& tower) { targetingTowers.emplace_back(&tower); }

void Enemy::removeTargetingTower(Tower& tower) { std::erase(targetingTowers, &tower); }

void Enemy::clearTargetingTowers() {
    // A tower that no longer exists leaves an empty handle, which is skipped.
    for (const Handle<Tower>& tower : targetingTowers)
        if (tower)
            tower->loseTarget();
    targetingTowers.clear();
}

// With 100 hit points and two shots of 50, the second one frees the towers as it is fired, though
// `visibleHp` is still 100.
void Enemy::doDamage(float damage) {
    ++shotsInFlight;
    hiddenHp -= damage;
    if (hiddenHp <= 0)
        clearTargetingTowers();
}

bool Enemy::hit(float damage) {
    // One that has cost a life is gone: a shot still on its way must not kill it again.
    if (!isNotDead || currentlyTeleporting || hasLeft)
        return false;
    visibleHp -= damage;
    if (visibleHp > 0) {
        showHealth();
        return false;
    }
    die();
    return true;
}

// The countdown comes first because it must happen for every shot, even one that met a dead or
// teleporting enemy. When the last has landed and death was predicted, hitting for exactly
// `visibleHp` brings it to zero.
bool Enemy::shotLanded() { return --shotsInFlight == 0 && hiddenHp <= 0 && hit(visibleHp); }

void Enemy::die() {
    // Set first, so that any further `hit` is refused while the death is being reported.
    isNotDead = false;
    clearTargetingTowers();
    stopAllRoutines();
    tile().removeEnemyFromTile(*this);
    battle.enemyManager->enemyDied(*this);
    if (kind.isBoss)
        battle.enemyManager->onBossDied(*this);
}

// The damage is taken from both counts at once, since no shot has to travel: 100 becomes 84.09. An
// enemy with `hiddenHp` at zero or less is left to the shots already on their way.
void Enemy::applyNukeDamage() {
    const float damage = hiddenHp - hiddenHp * LEFT_BY_NUKE;
    if (hiddenHp - damage > 0) {
        hiddenHp -= damage;
        hit(damage);
    }
}

void Enemy::beginTeleport() {
    // Set before the towers are released, so that `isWorthShooting` already refuses this enemy if
    // they look for a new target.
    currentlyTeleporting = true;
    stopAllRoutines();
    tile().removeEnemyFromTile(*this);
    clearTargetingTowers();
    hideBarAndShadow();
}

void Enemy::finishTeleport(GridPosition cell) {
    // The shots that arrived on the way did nothing.
    hiddenHp = visibleHp;
    initEnemyPosition(cell);
}

} // namespace qorva
