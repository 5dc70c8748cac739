#pragma once

#include "core/records/reply.h"

namespace qorva {

struct GridPosition {
    int col = 0, row = 0;
    bool operator==(const GridPosition&) const = default;
    QORVA_FIELDS(col, row)
};

/// One tower kind in a battle. The arrays go by level, and `cost[0]` is the price to build.
struct TowerData {
    int id = 0;
    std::string title = {}, desc = {};
    std::vector<int> cost = {}, damage = {}, radius = {};
    std::vector<float> shotTimer = {}, upgradeTime = {};
    float projectileSpeed = 0;
    int bs = 0, gtt = 0;
    std::vector<float> special1 = {};
    std::vector<std::string> special2 = {};
    QORVA_FIELDS(id, title, desc, cost, damage, radius, shotTimer, upgradeTime, projectileSpeed, bs, gtt, special1,
                 special2)
};

struct WaveData {
    int enemyId = 0, numToSpawn = 0;
    float spacing = 0, speed = 0, hp = 0;
    int gold = 0, points = 0;
    float timeBetweenWaves = 0;
    bool isBoss = false;
    QORVA_FIELDS(enemyId, numToSpawn, spacing, speed, hp, gold, points, timeBetweenWaves, isBoss)
};

/// An ability bought with arcane shards.
struct ArcaneShards {
    int id = 0;
    std::string title = {}, desc = {};
    int cost = 0;
    float value1 = 0, value2 = 0;
    int sortBy = 0;
    QORVA_FIELDS(id, title, desc, cost, value1, value2, sortBy)
};

/// Everything a battle is played from.
struct Config {
    /// Tile codes at col + row * gridWidth, row 0 at the bottom.
    std::vector<int> mapData = {};
    std::vector<GridPosition> startPositions = {}, endPositions = {};
    int gridWidth = 0, gridHeight = 0, maxZoomIn = 0, maxZoomOut = 0, cameraYPos = 0;
    int lives = 0, continueLivesGemCost = 0, continueLivesGemsAmount = 0, continueLivesVideoAmount = 0, initialGold = 0;
    float initialTime = 0, initialSellTime = 0, sellTimeIncrement = 0, getTargetTimeInterval = 0;
    std::vector<TowerData> towers = {};
    std::vector<WaveData> waves = {};
    std::vector<ArcaneShards> arcaneShards = {};
    QORVA_FIELDS(mapData, startPositions, endPositions, gridWidth, gridHeight, maxZoomIn, maxZoomOut, cameraYPos, lives,
                 continueLivesGemCost, continueLivesGemsAmount, continueLivesVideoAmount, initialGold, initialTime,
                 initialSellTime, sellTimeIncrement, getTargetTimeInterval, towers, waves, arcaneShards)
};

struct TournDetailsResponse : Reply {
    Config config = {};
    /// These two are used in a map test only.
    std::vector<float> gameUpgrades = {};
    std::vector<std::string> relicUpgrades = {};
    QORVA_FIELDS(config, gameUpgrades, relicUpgrades)
};

struct GameResultsResponse : Reply {
    /// Counted from 0.
    int place = 0;
    int numPlayers = 0;
    QORVA_FIELDS(place, numPlayers)
};

struct BuyLivesWithGemsResponse : Reply {
    int lives = 0;
    QORVA_FIELDS(lives)
};

struct SaveScoreResponse : Reply {};

} // namespace qorva
