#pragma once

#include "server/content/content.h"
#include "server/fields.h"

namespace qorva::server {

/// How a battle went, from the figures and the action log that the game posts.
struct BattleReport {
    /// Refuses a form whose figures or log cannot be read.
    static BattleReport read(const Fields& fields);

    /// The waves whose every enemy was killed or got through.
    int wavesCompleted(const std::vector<WaveData>& waves) const;

    int score = 0, shotsFired = 0, creepsKilled = 0, towersBuilt = 0, towersSold = 0;
    bool cleared = false;
    int livesLost = 0, earlyWaves = 0;
    /// Counted from 1, as the player sees it.
    int highestTowerLevel = 1;
    /// Less those sold again before the first wave, which cost nothing.
    std::array<int, Towers::COUNT> builtByKind = {};
    std::array<int, MAX_WAVES> enemiesGoneByWave = {};
};

} // namespace qorva::server
