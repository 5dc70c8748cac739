#pragma once

#include "core/records/account.h"
#include "core/records/player_map.h"
#include "core/records/profile.h"
#include "core/records/shop.h"
#include "core/records/tables.h"
#include "server/text.h"

#include <array>
#include <filesystem>
#include <map>

// What assets/content holds. The files explain their own numbers.
namespace qorva::server {

/// A map with the rules it is played by. Tournaments and arcade stages need just what a player's own map has.
using Scenario = PlayerMap;

inline constexpr int MAX_WAVES = 200, MAX_ENEMY_DIFFICULTY = 19, MAX_MAP_DIFFICULTY = 5;
inline constexpr int TOWER_LEVELS = 6, STARS_PER_STAGE = 3, ARCADE_DIFFICULTIES = 3;

struct EnemyKind {
    int count = 0;
    float spacing = 0, speedFactor = 0, hitPointFactor = 0, bountyFactor = 0;
    bool isBoss = false;
};

struct WaveFormula {
    /// The coefficients of polynomials in the wave's index.
    std::vector<float> hitPoints, gold, points;
    float hitPointGrowth = 0, speed = 0, rest = 0;
    std::vector<float> toughnessByDifficulty;
    float pointsPerDifficulty = 0;
    std::vector<int> order, bosses;
    std::array<EnemyKind, Enemies::COUNT> enemies;
};

struct TournamentRules {
    Scenario scenario = {};
    int minLevel = 0, maxLevel = 0, ticketFee = 0;
    Prizes firstPrize = {};
    /// How many of the top places win the first prize's golden tickets.
    int ticketPlaces = 0;
    QORVA_FIELDS(scenario, minLevel, maxLevel, ticketFee, firstPrize, ticketPlaces)
};

/// A tournament that comes round again and again, each time on its next map.
struct Series {
    std::string name;
    std::chrono::hours every{}, lasts{}, offset{};
    std::vector<TournamentRules> rounds = {};
};

struct Tutorial {
    Scenario scenario;
    int firstWaveCount = 0;
    float firstWaveSpacing = 0;
};

struct StarGoal {
    enum Kind { CLEAR, LIVES_LOST, TOWERS_BUILT, EARLY_WAVES, SCORE, TOWER_LEVEL, WITHOUT };
    Kind kind = CLEAR;
    /// The number to reach or to stay within, or a tower kind.
    int value = 0;
};

struct SideReward {
    enum Type { NONE, GOLD, GEMS, GOLDEN_TICKET };
    Type type = NONE;
    int amount = 0;
};

/// One stage at one difficulty.
struct ArcadeStage {
    int zone = 0, number = 0, difficulty = 0;
    std::string description = {};
    Scenario scenario = {};
    std::array<StarGoal, STARS_PER_STAGE> goals = {};
    /// For all three stars together.
    Prizes rewards = {};
    SideReward top = {}, bottom = {};
};

/// A stage is played under a tournament id of its own; real tournaments come after them all.
constexpr int stageId(int zone, int number, int difficulty) { return (difficulty + 1) * 10'000 + zone * 100 + number; }
inline constexpr int MAX_ZONES = 99, MAX_STAGES = 30, FIRST_TOURNAMENT_ID = 100'001;

struct ArcadeZone {
    std::string name;
    int starsRequired = 0;
};

struct ShopCardRule {
    enum Currency { FREE, GOLD, GEMS };
    Currency currency = FREE;
    int minLevel = 0, maxLevel = 0;
};

struct ShopRules {
    std::chrono::hours renewsEvery{};
    std::vector<ShopCardRule> cards;
    /// By relic level.
    std::vector<int> goldPrices, gemPrices;
    /// A priced card draws one of these.
    std::vector<int> salePercents;
    /// With only the gold packs filled in.
    ShopData packs;
};

struct Economy {
    int startingGold = 0, startingGems = 0, levelUpGold = 0, levelUpGems = 0, reviewGems = 0;
    std::chrono::hours firstReviewAfter{}, nextReviewAfter{};
    float prizeFalloff = 0, leastPrizeShare = 0;
};

struct Content {
    /// What every battle shares, with all the towers and abilities in ascending id.
    Config battle;
    WaveFormula waves;
    std::vector<TowerDetails> towerDetails;
    std::vector<BaseRelicData> relics;
    std::vector<GameUpgradeItem> powerUps;

    Tutorial tutorial;
    std::vector<Series> series;
    std::vector<ArcadeZone> zones;
    /// By `stageId`.
    std::map<int, ArcadeStage> stages;

    Economy economy;
    ShopRules shop;
    /// By day of the month.
    std::vector<Reward> dailyRewards;
    std::vector<PatchNoteData> releaseNotes;
};

/// Throws one sentence, with the file and line, for the first fault it finds.
Content loadContent(const std::filesystem::path& folder);

} // namespace qorva::server
