#pragma once

#include "core/records/player_map.h"
#include "core/records/tower_kinds.h"

#include <array>

namespace qorva {

/// The rules that a player's map is played with. The defaults are a new map's.
struct MapSettings {
    int numberOfWaves = 100;
    int numberOfLives = 20;
    int initialGold = 80;
    int enemyDifficulty = 7;
    int mapDifficulty = 1;
    int initialArcaneShards = 0;
    int timeBeforeFirstWave = 40;
    float initialSellTime = 1;
    float sellTimeIncrement = 0.5f;
    bool useGameUpgrades = false;
    bool useRelicUpgrades = false;
    /// Both in the order they were chosen.
    std::vector<int> availableTowers = playableTowers();
    std::vector<int> availableArcaneAbilities{Ability::BONUS_TIME, Ability::POINTS, Ability::GOLD,
                                              Ability::LIVES,      Ability::NUKE,   Ability::FREEZE_TIME};

    static MapSettings of(const PlayerMap& map);
};

/// A setting with a plus and a minus button, each of which runs a named action.
struct NumberSetting {
    const char* increase;
    const char* decrease;
    const char* label;
    const char* icon;
    int lowest = 0, highest = 0;
    /// One of the two: a whole number steps by 1, a fraction by a tenth.
    int MapSettings::*whole = nullptr;
    float MapSettings::*fraction = nullptr;
    /// Goes round from one bound to the other, and is shown by name.
    bool isDifficultyLabel = false;

    /// One step up (1) or down (-1). Returns false at a bound, also when the value goes round.
    bool step(MapSettings& settings, int direction) const;
    std::string text(const MapSettings& settings) const;
};

inline constexpr std::array<NumberSetting, 9> NUMBER_SETTINGS{{
    {"incNumberOfWaves", "decNumberOfWaves", "Waves", "flag", 1, 200, &MapSettings::numberOfWaves},
    {"incNumberOfLives", "decNumberOfLives", "Lives", "heart", 1, 200, &MapSettings::numberOfLives},
    {"incInitialGold", "decInitialGold", "Starting Gold", "gold", 5, 5000, &MapSettings::initialGold},
    {"incEnemyDifficulty", "decEnemyDifficulty", "Enemy Strength", "enemies", 0, 19, &MapSettings::enemyDifficulty},
    {"incMapDifficulty", "decMapDifficulty", "Map Difficulty", "tool_ground", 0, 5, &MapSettings::mapDifficulty,
     nullptr, true},
    {"incInitialArcaneShards", "decInitialArcaneShards", "Starting Shards", "shard", 0, 1000,
     &MapSettings::initialArcaneShards},
    {"incTimeBeforeFirstWave", "decTimeBeforeFirstWave", "Seconds Before First Wave", "hourglass", 0, 600,
     &MapSettings::timeBeforeFirstWave},
    {"incInitialSellTime", "decInitialSellTime", "Seconds For First Sale", "sell", 0, 60, nullptr,
     &MapSettings::initialSellTime},
    {"incSellTimeIncrement", "decSellTimeIncrement", "Seconds Added Per Sale", "clock", 0, 60, nullptr,
     &MapSettings::sellTimeIncrement},
}};

} // namespace qorva
