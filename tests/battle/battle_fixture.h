#pragma once

#include "battle/camera_rig.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/hud/top_banner.h"
#include "battle/main_manager.h"
#include "battle/map/map_manager.h"
#include "battle/towers/tower_manager.h"
#include "core/history_manager.h"
#include "core/records/tower_kinds.h"
#include "core/scenes.h"
#include "support/test_game.h"

#include <fmt/format.h>

namespace qorva {

/// Sets a configuration's map from rows, the top one first: '.' is ground, 'S' a spawn point, 'E' an exit and anything
/// else rock. A ring of rock is added, so the bottom left character is cell (1, 1).
inline void setMap(Config& config, const std::vector<std::string>& rows) {
    config.gridWidth = int(rows[0].size()) + 2;
    config.gridHeight = int(rows.size()) + 2;
    config.mapData.assign(size_t(config.gridWidth * config.gridHeight), TileCode::ROCK);
    config.startPositions = config.endPositions = {};
    for (int row = 1; row < config.gridHeight - 1; ++row) {
        for (int col = 1; col < config.gridWidth - 1; ++col) {
            const char code = rows[rows.size() - size_t(row)][size_t(col - 1)];
            if (code == '.' || code == 'S' || code == 'E')
                config.mapData[size_t(col + row * config.gridWidth)] = TileCode::GROUND;
            if (code == 'S' || code == 'E')
                (code == 'S' ? config.startPositions : config.endPositions).push_back({col, row});
        }
    }
}

/// An open field with a spawn point at its left and an exit at its right, both on the middle row.
inline void setOpenMap(Config& config, int width, int height) {
    std::vector rows(size_t(height - 2), std::string(size_t(width - 2), '.'));
    rows[rows.size() / 2].front() = 'S';
    rows[rows.size() / 2].back() = 'E';
    setMap(config, rows);
}

inline WaveData testWave(int enemyId = Enemies::BUZZ, int count = 1, float hp = 20) {
    return {enemyId, count, /*spacing*/ 1, /*speed*/ 2, hp, /*gold*/ 3, /*points*/ 10, /*timeBetweenWaves*/ 60};
}

/// 16 x 13 cells, with a straight walk from (1, 6) to (14, 6); every tower, with three levels; every ability; and two
/// waves that wait to be called.
inline Config testConfig() {
    Config config{.maxZoomIn = 20,
                  .lives = 5,
                  .continueLivesGemCost = 10,
                  .continueLivesGemsAmount = 8,
                  .continueLivesVideoAmount = 3,
                  .initialGold = 100,
                  .initialTime = 600,
                  .initialSellTime = 1,
                  .sellTimeIncrement = 0.5f,
                  .getTargetTimeInterval = 0.1f};
    setOpenMap(config, 16, 13);
    for (const TowerKind& kind : TOWER_KINDS)
        config.towers.push_back({.id = kind.id,
                                 .title = fmt::format("{:c}{} Tower", std::toupper(kind.name[0]), kind.name.substr(1)),
                                 .desc = "Stands on four cells and does what its name says.",
                                 .cost = {10, 15, 30},
                                 .damage = {10, 20, 40},
                                 .radius = {2, 2, 3},
                                 .shotTimer = {1, 0.8f, 0.5f},
                                 .upgradeTime = {1, 2, 0},
                                 .projectileSpeed = 12,
                                 .special1 = {0.3f, 0.5f, 0.6f},
                                 .special2 = {"30%", "50%", "60%"}});
    config.waves = {testWave(), testWave(Enemies::GLOOM)};
    config.arcaneShards = {{Ability::BONUS_TIME, "Bonus Time", "Adds {0} seconds.", 1, 20, 0, 1},
                           {Ability::POINTS, "Points", "Adds {0} points.", 5, 3, 0, 2},
                           {Ability::GOLD, "Gold Rush", "Adds {0} gold.", 2, 10, 50, 3},
                           {Ability::LIVES, "Extra Lives", "Adds {0} lives.", 2, 2, 0, 4},
                           {Ability::NUKE, "Nukes", "Halves every enemy.", 3, 0, 0, 5},
                           {Ability::FREEZE_TIME, "Freeze", "Stops enemies for {0} seconds.", 3, 5, 0, 6}};
    return config;
}

/// A tournament battle on the scripted server. Change `config` and the data store, then call `openBattle`.
class BattleFixture : public TestGame {
public:
    static constexpr int TOURNAMENT_ID = 7, SCORE_ID = 42;

    explicit BattleFixture(const Screen& shape = {}) : TestGame(shape) {
        dataStore().tournamentData = Tournament{.id = TOURNAMENT_ID};
        dataStore().scoreId = SCORE_ID;
        server.answer("getGameResults", GameResultsResponse{{}, 1, 12});
        server.answer("saveScore", SaveScoreResponse{});
    }

    /// Loads the scene without waiting for the battle. `extend` plugs in a tutorial, an editor or an end screen.
    void openScene(std::function<void(BattleScene&)> extend = {}) {
        for (const char* endpoint : {"getTournamentGameDetails", "getPlaygroundGameDetails"})
            server.answer(endpoint, TournDetailsResponse{{}, config});
        open(BATTLE_SCENE, [this, extend](Scene& built) {
            battle = &BattleScene::build(built);
            if (extend)
                extend(*battle);
        });
    }
    /// Also waits until the camera has come to rest.
    void openBattle(std::function<void(BattleScene&)> extend = {}) {
        openScene(std::move(extend));
        wait(2.6f);
    }

    /// The place to hold a finger so that the preview stands on a reference cell, at the opening zoom.
    static std::string dropPoint(int col, int row) { return fmt::format("cell:{},{}", col + 2, row - 2); }
    void dragTower(int kind, int col, int row) { drag(fmt::format("#BuildButton{}", kind), dropPoint(col, row)); }

    /// Builds for free, without touches.
    Tower& addTower(int kind, int col, int row) {
        battle->towerManager->placeNewTower(kind, {col, 0, row});
        battle->towerManager->placeTowerAtCurrentPosition();
        battle->mapManager->addTowerAt(col, row);
        battle->mapManager->updateGridPaths();
        return *battle->towerManager->towers().back();
    }

    /// Sends the next wave, and returns its first enemy as it spawns.
    Enemy& sendWave() {
        battle->topBanner->spawnNextWaveEarly(0);
        step();
        return *enemies().back();
    }
    const std::vector<Enemy*>& enemies() const { return battle->enemyManager->enemies(); }

    /// The action log without its times, as in "b|0,e|0,".
    static std::string actions() {
        std::string kept;
        int field = 0;
        for (const char letter : HistoryManager::getAllActions()) {
            field = letter == ',' ? 0 : field + (letter == '|');
            if (field != 1)
                kept += letter;
        }
        return kept;
    }
    int timesPlayed(int sound) const { return audio.timesPlayed(battleSounds()[size_t(sound)]); }

    Config config = testConfig();
    BattleScene* battle = nullptr;
};

} // namespace qorva
