/*
 * Generates a scenario's waves by formula and assembles the configuration a battle is played from.
 * makeConfig copies the content's battle settings, puts in the map and the waves, and removes what
 * the scenario does not offer; the tutorial then alters the first wave. Waves count from 0 and
 * involve no chance, so the same content and scenario give the same waves.
 */
#include "server/rules/waves.h"

#include <algorithm>

namespace qorva::server {
namespace {

double polynomial(const std::vector<float>& coefficients, int x) {
    double sum = 0;
    // Coefficients run from the lowest power up: {5, 2, 1} at 3 gives (1 * 3 + 2) * 3 + 5 = 20.
    // Testing before the decrement lets the unsigned index stop at 0, and an empty list gives 0.
    for (size_t power = coefficients.size(); power-- > 0;)
        sum = sum * x + coefficients[power];
    return sum;
}

/// Each run through the order ends with the next of the bosses.
int enemyOfWave(const WaveFormula& formula, size_t wave) {
    // With four enemies in the order and two bosses, waves 4, 9 and 14 bring bosses 0, 1 and 0
    // again. The list of bosses must not be empty, as its size is a divisor.
    const size_t round = wave / (formula.order.size() + 1), step = wave % (formula.order.size() + 1);
    return step < formula.order.size() ? formula.order[step] : formula.bosses[round % formula.bosses.size()];
}

WaveData makeWave(const WaveFormula& formula, int wave, int difficulty) {
    const int enemy = enemyOfWave(formula, size_t(wave));
    const EnemyKind& kind = formula.enemies.at(size_t(enemy));
    const double hitPoints = polynomial(formula.hitPoints, wave) * std::pow(formula.hitPointGrowth, wave) *
                             formula.toughnessByDifficulty.at(size_t(difficulty));
    const double points = polynomial(formula.points, wave) * (1 + double{formula.pointsPerDifficulty} * difficulty);
    // Serves for both gold and points, and makes every enemy worth at least 1 of each.
    const auto bounty = [&](double plain) { return std::max(1, int(std::lround(plain * kind.bountyFactor))); };
    // Hit points are rounded and held to at least 1 before the kind's factor applies, so 10.4 with
    // a factor of 0.5 becomes 5.
    return {.enemyId = enemy,
            .numToSpawn = kind.count,
            .spacing = kind.spacing,
            .speed = formula.speed * kind.speedFactor,
            .hp = float(std::max(1.0, std::round(hitPoints))) * kind.hitPointFactor,
            .gold = bounty(polynomial(formula.gold, wave)),
            .points = bounty(points),
            .timeBetweenWaves = formula.rest,
            .isBoss = kind.isBoss};
}

} // namespace

std::vector<WaveData> makeWaves(const WaveFormula& formula, const Scenario& scenario) {
    std::vector<WaveData> waves;
    for (int wave = 0; wave < scenario.num_waves; ++wave)
        waves.push_back(makeWave(formula, wave, scenario.difficulty));
    return waves;
}

Config makeConfig(const Content& content, const Scenario& scenario) {
    Config config = content.battle;
    placeMap(config, scenario);
    config.waves = makeWaves(content.waves, scenario);
    // `config` is a copy, so the content keeps its full lists for other scenarios.
    std::erase_if(config.towers,
                  [&](const TowerData& tower) { return !std::ranges::count(scenario.towers, tower.id); });
    std::erase_if(config.arcaneShards,
                  [&](const ArcaneShards& ability) { return !std::ranges::count(scenario.arcane_shards, ability.id); });
    return config;
}

Config makeTutorialConfig(const Content& content) {
    Config config = makeConfig(content, content.tutorial.scenario);
    // Needs a tutorial scenario with at least one wave. Only the count and spacing change; the
    // enemy and its strength stay as generated.
    config.waves.front().numToSpawn = content.tutorial.firstWaveCount;
    config.waves.front().spacing = content.tutorial.firstWaveSpacing;
    return config;
}

} // namespace qorva::server
