/*
 * Turns the arcade file into the zones and stages of `Content`. Zones are read first, since the
 * zone number of a stage is checked against how many there are. Each stage section is then read
 * once for every difficulty, which raises the scenario's difficulty and wave count and multiplies
 * the rewards. Star goals are worked out from the raised scenario, so the same line of text can
 * ask for a different score on each difficulty. The wave formula and the towers must already be in
 * `content`.
 */
#include "server/content/readers.h"
#include "server/rules/waves.h"

namespace qorva::server {
namespace {

/// Rounded down, so that it reads well as a goal.
int scoreTarget(const WaveFormula& formula, const Scenario& scenario, int percent) {
    // 64 bits wide, because the sum is multiplied by the percentage before it is divided.
    int64_t plain = 0;
    for (const WaveData& wave : makeWaves(formula, scenario))
        plain += int64_t{wave.numToSpawn} * wave.points;
    // With 12345 points in all waves and 80 percent, this gives 9876 and then 9870.
    return int(std::min<int64_t>(plain * percent / 100 / 10 * 10, Section::LARGEST));
}

StarGoal readGoal(const Section& section, const std::string& key, const Scenario& scenario, const Content& content) {
    const std::vector<std::string> words = section.words(key);
    section.require(words.size() == 2, key, "expected a goal and its value, such as \"lives_lost 3\"");
    // The position of the word is added to LIVES_LOST, so the words must stand in the order of
    // `StarGoal::Kind` from there on.
    const auto kind = StarGoal::Kind(
        StarGoal::LIVES_LOST +
        section.toChoice(key, words[0], {"lives_lost", "towers", "early_waves", "score", "tower_level", "without"}));
    const auto value = [&](int min, int max) { return section.toNumber(key, words[1], min, max); };
    switch (kind) {
    case StarGoal::EARLY_WAVES:
        return {kind, value(1, scenario.num_waves)};
    case StarGoal::SCORE:
        return {kind, scoreTarget(content.waves, scenario, value(1, 125))};
    case StarGoal::TOWER_LEVEL:
        return {kind, value(2, TOWER_LEVELS)};
    case StarGoal::WITHOUT: {
        const int tower = section.toChoice(key, words[1], TOWER_NAMES);
        // `readTowers` leaves `Towers::NONE` as the id of each tower it did not read, so only a
        // tower that was read matches its own index.
        section.require(content.towerDetails[size_t(tower)].id == tower, key, "no battle offers that tower");
        return {kind, tower};
    }
    default:
        // Lives lost and towers end up here, and for both 0 is a valid value.
        return {kind, value(0, 1000)};
    }
}

/// Golden tickets stay as rare on every difficulty.
Prizes multiplied(Prizes prizes, int factor) {
    prizes.gold *= factor;
    prizes.gems *= factor;
    prizes.exp *= factor;
    return prizes;
}

SideReward readSideReward(const Section& section, const std::string& key, int factor) {
    if (!section.has(key))
        return {};
    const Prizes prize = multiplied(readPrizes(section, key), factor);
    // Two words make one pair and an amount is at least 1, so exactly one prize is above zero from
    // here on. What is neither gold nor gems must therefore be tickets.
    section.require(section.words(key).size() == 2 && prize.exp == 0, key, "expected one of gold, gems or tickets");
    if (prize.gold > 0)
        return {SideReward::GOLD, prize.gold};
    if (prize.gems > 0)
        return {SideReward::GEMS, prize.gems};
    return {SideReward::GOLDEN_TICKET, prize.goldenTickets};
}

ArcadeStage readStage(const Section& section, const Section& difficulty, const Islands& islands,
                      const Content& content) {
    ArcadeStage stage{.description = section.text("text")};
    Scenario& scenario = stage.scenario = readScenario(section, section.text("map"), islands);
    scenario.difficulty += difficulty.number("more_difficulty");
    scenario.num_waves += difficulty.number("more_waves");
    // Must come before the goals, as a score goal builds all the waves of this scenario.
    section.require(scenario.difficulty <= MAX_ENEMY_DIFFICULTY && scenario.num_waves <= MAX_WAVES, "",
                    fmt::format("too hard or too long on {}", difficulty.name));
    stage.goals = {StarGoal{}, readGoal(section, "second_star", scenario, content),
                   readGoal(section, "third_star", scenario, content)};

    const int factor = difficulty.number("reward_factor", 1, 100);
    stage.rewards = multiplied(readPrizes(section, "rewards"), factor);
    stage.top = readSideReward(section, "top", factor);
    stage.bottom = readSideReward(section, "bottom", factor);
    return stage;
}

} // namespace

void readArcade(const ContentFile& file, const Islands& islands, Content& content) {
    for (const Section& zone : file.all("zone")) {
        content.zones.push_back({zone.text("name"), zone.number("stars_required")});
        // The zone has just been added, so the count already includes it: the first must be named
        // 1, the next 2.
        zone.require(zone.toNumber("", zone.name, 1, MAX_ZONES) == std::ssize(content.zones), "",
                     "zones are numbered in order, from 1");
    }

    // A difficulty's position in this list becomes its number in the stage and in the stage's id.
    const auto difficulties = file.all("difficulty", ARCADE_DIFFICULTIES);
    for (const Section& section : file.all("stage")) {
        const std::vector<std::string_view> numbers = split(section.name, '.');
        section.require(numbers.size() == 2, "", "expected [stage ZONE.NUMBER]");
        const int zone = section.toNumber("", std::string{numbers[0]}, 1, int(content.zones.size()));
        const int number = section.toNumber("", std::string{numbers[1]}, 1, MAX_STAGES);
        // Stage 2.3 needs 2.2 to be read before it. Looking up difficulty 0 is enough, because the
        // loop below stores every difficulty of a stage together.
        section.require(number == 1 || content.stages.contains(stageId(zone, number - 1, 0)), "",
                        "stages are numbered in order, from 1");

        for (int difficulty = 0; difficulty < ARCADE_DIFFICULTIES; ++difficulty) {
            ArcadeStage stage = readStage(section, difficulties[size_t(difficulty)], islands, content);
            stage.zone = zone;
            stage.number = number;
            stage.difficulty = difficulty;
            content.stages[stageId(zone, number, difficulty)] = std::move(stage);
        }
    }
}

} // namespace qorva::server
