/*
 * Reads the battle settings, the towers and the wave formula into `Content`, checking ranges while
 * reading so that a bad number is refused here and not met in a battle. Names in the files become
 * numbers through their position in a list of names, which ties the order of those lists to the
 * numbers used elsewhere. Towers are kept twice: their battle values as a list sorted by id, and
 * their details in a table with a slot for each tower number.
 */
#include "core/records/enemy_kinds.h"
#include "core/records/tower_progress.h"
#include "server/content/readers.h"

namespace qorva::server {
namespace {

/// By `Enemies` number.
const std::vector<std::string> ENEMY_NAMES = [] {
    // Built by counting through the kinds, so that a name's position is the enemy's number.
    std::vector<std::string> names;
    for (int kind = 0; kind < Enemies::COUNT; ++kind)
        names.emplace_back(enemyKind(kind).content);
    return names;
}();
// The order matters: `readBattle` takes the position plus one as the ability's id, so "time" is 1
// and "freeze" is 6.
const std::vector<std::string> ABILITY_NAMES{"time", "points", "gold", "lives", "nukes", "freeze"};

// The type of `min` decides what is read: 1 gives whole numbers, 0.05f gives fractions.
template <class Number> std::vector<Number> byLevel(const Section& tower, const std::string& key, Number min = 0) {
    return tower.list<Number>(key, TOWER_LEVELS, min);
}

/// The towers that slow or boost what is around them, which never fire.
void readAura(const Section& section, TowerData& tower) {
    // Any aura tower that does not slow is read as one that boosts. The special lists are written
    // by index below, so `readTower` must have sized them before.
    const bool slows = towerKind(tower.id).aura == TowerKind::Aura::SLOW;
    const std::vector<int> percents = section.list(slows ? "slow_percent" : "boost_percent", TOWER_LEVELS, 1, 99);
    for (size_t level = 0; level < percents.size(); ++level) {
        // A value of 25 is kept as 0.25 and as the text "25%".
        tower.special1[level] = float(percents[level]) / 100;
        tower.special2[level] = fmt::format("{}%", percents[level]);
    }
    // The info panel shows a surge tower's damage as its boost.
    if (!slows)
        tower.damage = percents;
}

TowerData readTower(const Section& section) {
    TowerData tower{.id = section.nameAmong(TOWER_NAMES), .title = section.text("title")};
    const TowerKind& kind = towerKind(tower.id);
    section.require(kind.playable, "", fmt::format("the {} tower cannot be played yet", kind.name));
    tower.desc = section.text("summary");
    tower.cost = byLevel(section, "cost", 1);
    tower.radius = section.list("radius", TOWER_LEVELS, 1, 10);
    // The top level has no upgrade, but the battle reads an entry for it.
    tower.upgradeTime = section.list<float>("upgrade_seconds", TOWER_LEVELS - 1);
    tower.upgradeTime.push_back(0);
    // Every list gets an entry for each level, even where the tower's kind has nothing to read for
    // it; those entries stay zero or empty.
    tower.damage.resize(TOWER_LEVELS);
    tower.shotTimer.resize(TOWER_LEVELS);
    tower.special1.resize(TOWER_LEVELS);
    tower.special2.resize(TOWER_LEVELS);

    if (kind.aura != TowerKind::Aura::NONE)
        readAura(section, tower);
    else
        tower.shotTimer = byLevel(section, "reload_seconds", 0.05f);
    if (kind.damages)
        tower.damage = byLevel(section, "damage", 1);
    if (kind.fires)
        tower.projectileSpeed = section.fraction("shot_speed", 6);
    return tower;
}

TowerDetails readTowerDetails(const Section& section, const TowerData& tower) {
    TowerDetails details{tower.id, tower.title, section.text("description"), section.list("exp_for_level", 0, 1)};
    const std::vector<int>& steps = details.expToLevel;
    // The search finds the first number that is not below its successor, so 10, 25, 25 is refused
    // as well as 10, 25, 20. Having passed this, the list is not empty and its last number is the
    // largest, which the limit on `gold_per_exp` relies on.
    section.require(steps.size() >= 2 && std::ranges::adjacent_find(steps, std::greater_equal{}) == steps.end(),
                    "exp_for_level", "expected two or more rising numbers");
    // With 9 steps a slot may open at any level from 1 to 10.
    details.unlockRuneLevels = section.list("slot_levels", RELIC_SLOTS, 1, int(steps.size()) + 1);
    // One price for each step. The limit keeps the price times the exp of even the largest step
    // within `Section::LARGEST`.
    details.goldCostPerExp = section.list("gold_per_exp", steps.size(), 1, Section::LARGEST / steps.back());
    return details;
}

} // namespace

void readBattle(const ContentFile& file, Content& content) {
    Config& battle = content.battle;
    const Section& usual = file.one("battle");
    battle.lives = usual.number("lives", 1);
    battle.initialGold = usual.number("gold");
    battle.initialTime = float(usual.number("first_wave_seconds"));
    battle.initialSellTime = usual.fraction("sell_seconds");
    battle.sellTimeIncrement = usual.fraction("sell_seconds_more");
    battle.getTargetTimeInterval = usual.fraction("aim_seconds");
    battle.maxZoomIn = usual.number("narrowest_view", 1, 90);

    const Section& offer = file.one("continue");
    battle.continueLivesGemCost = offer.number("gem_price");
    battle.continueLivesGemsAmount = offer.number("lives_for_gems", 1);
    battle.continueLivesVideoAmount = offer.number("lives_for_free", 1);

    for (const Section& section : file.all("ability", Ability::COUNT)) {
        // An ability without the key gets 0.
        const auto optional = [&](const char* key) { return section.has(key) ? float(section.number(key)) : 0; };
        // The last value is the number of abilities added so far, which keeps the ability's place
        // in the file after the sort below has changed the order.
        battle.arcaneShards.push_back({section.nameAmong(ABILITY_NAMES) + 1, section.text("title"),
                                       section.text("description"), section.number("shards", 1), optional("amount"),
                                       optional("base_amount"), int(battle.arcaneShards.size())});
    }
    std::ranges::sort(battle.arcaneShards, {}, &ArcaneShards::id);
}

void readTowers(const ContentFile& file, Content& content) {
    // Marks every slot as having no tower; only those with a section are filled in below.
    // `readGoal` uses this to refuse a goal about a tower that was not read.
    content.towerDetails.assign(Towers::COUNT, {.id = Towers::NONE});
    for (const Section& section : file.all("tower", playableTowers().size())) {
        const TowerData& tower = content.battle.towers.emplace_back(readTower(section));
        content.towerDetails[size_t(tower.id)] = readTowerDetails(section, tower);
    }
    // The details are found by tower number and not by position, so sorting this list does not
    // disturb them.
    std::ranges::sort(content.battle.towers, {}, &TowerData::id);
}

void readWaves(const ContentFile& file, Content& content) {
    WaveFormula& formula = content.waves;
    const Section& waves = file.one("waves");
    formula.hitPoints = waves.list<float>("hit_points", 3, 0, 1000);
    formula.hitPointGrowth = waves.fraction("hit_point_growth", 1, 1.1f);
    // One entry for each difficulty from 0 up to and including the highest.
    formula.toughnessByDifficulty = waves.list<float>("toughness", MAX_ENEMY_DIFFICULTY + 1, 0.1f, 100);
    formula.gold = waves.list<float>("gold", 2, 0, 100);
    formula.points = waves.list<float>("points", 2, 0, 20);
    formula.pointsPerDifficulty = waves.fraction("points_per_difficulty", 0, 0.5f);
    formula.speed = waves.fraction("speed", 0.1f, 10);
    formula.rest = waves.fraction("rest_seconds", 1, 600);
    formula.order = waves.choices("order", ENEMY_NAMES);
    // Must be read before the enemies, as each enemy's last value below tells whether it is in
    // this list.
    formula.bosses = waves.choices("bosses", ENEMY_NAMES);

    for (const Section& section : file.all("enemy", Enemies::COUNT)) {
        const int kind = section.nameAmong(ENEMY_NAMES);
        // Stored under the number of the enemy's name, so the sections may stand in any order.
        formula.enemies[size_t(kind)] = {
            section.number("count", 1, 50),      section.fraction("spacing", 0.05f, 60),
            section.fraction("speed", 0.1f, 10), section.fraction("hit_points", 0.1f, 100),
            section.fraction("bounty", 0, 10),   std::ranges::count(formula.bosses, kind) > 0};
    }
}

} // namespace qorva::server
