#pragma once

#include "battle/enemies/enemy.h"

namespace qorva {

/// Sends the waves' enemies out one by one, and hears of each one's end.
class EnemyManager : public BattlePart {
public:
    /// Also gives the pools their enemies, gold texts and shards.
    static EnemyManager& build(Object& world, BattleScene& battle);
    using BattlePart::BattlePart;

    /// Queues a wave, sharing the bonus among its enemies. Returns whether more waves follow.
    bool spawnNextWave(int wave, int totalBonusPoints);
    /// At most one a frame.
    void spawnEnemies();

    void enemyDied(Enemy& enemy);
    void onBossDied(const Enemy& boss);
    void enemyReachedGoal(Enemy& enemy);
    bool checkIfAllWavesAndEnemiesCleared() const;

    void teleportEnemyToStart(Enemy& enemy);
    void nukeEnemies();

    void pauseEnemies();
    void unpauseEnemies();
    bool isPaused() const { return pausedTime.has_value(); }

    /// Those that have spawned and have neither died nor arrived.
    const std::vector<Enemy*>& enemies() const { return enemies_; }

private:
    struct EnemyToSpawn {
        float timeToSpawn = 0;
        int wave = 0, bonusPoints = 0;
    };

    GridPosition nextEntrance(const Enemy& enemy);
    Routine MoveArcaneShard(Vec2 from);

    std::vector<Enemy*> enemies_;
    std::deque<EnemyToSpawn> enemiesToSpawn;
    size_t currentStartSpawnLocation = 0, currentEndSpawnLocation = 0;
    std::optional<float> pausedTime;
    bool allWavesSpawned = false;
};

} // namespace qorva
