/*
 * Turns drawings made of characters into grids and joins them with the rules they are played by.
 * `readIslands` gives each drawn map the rules in `content.battle`, so the battle with its towers
 * and abilities must be filled in before. `readScenario` then copies one of those maps by name and
 * lays a section's own values over it.
 */
#include "server/content/readers.h"
#include "server/rules/island.h"

namespace qorva::server {
namespace {

// `ContentFile` takes only lines that begin with "." as a drawing, so `SKY` has to stay that
// character and each line has to start with it.
constexpr char SKY = '.', LAND = '#', SPAWN = 'S', EXIT = 'E';
// The position is stored as `map_difficulty`, so "easy" is 0 and "very_easy" is 5, not the lowest.
const std::vector<std::string> DIFFICULTY_LABELS{"easy", "medium", "hard", "very_hard", "impossible", "very_easy"};

void readDrawing(const Section& section, Scenario& map) {
    section.require(!section.drawing.empty(), "", "the drawing is missing");
    map.grid_width = int(section.drawing.front().size());
    map.grid_height = int(section.drawing.size());
    for (int row = 0; row < map.grid_height; ++row) {
        // Row 0 is the bottom line of the drawing: with three lines, row 0 reads `drawing[2]` and
        // row 2 reads `drawing[0]`.
        const std::string& line = section.drawing[size_t(map.grid_height - 1 - row)];
        section.require(std::ssize(line) == map.grid_width, "", "the drawing's lines differ in length");
        for (int col = 0; col < map.grid_width; ++col) {
            const char cell = line[size_t(col)];
            section.require(cell == SKY || cell == LAND || cell == SPAWN || cell == EXIT, "",
                            fmt::format("'{}' means nothing in a drawing", cell));
            // Cells are stored row by row, so a cell is at `row * grid_width + col`. Spawns and
            // exits are ground too.
            map.map_data.push_back(cell == SKY ? TileCode::ROCK : TileCode::GROUND);
            if (cell == SPAWN)
                map.start_positions.push_back({col, row});
            if (cell == EXIT)
                map.end_positions.push_back({col, row});
        }
    }
    section.require(hasClearBorder(map), "", "the island touches the edge of its drawing");
    section.require(isPlayable(map), "", "it needs spawn points and exits, each with a way to one of the other kind");
}

Scenario usualRules(const Config& battle) {
    Scenario rules{.initial_gold = battle.initialGold,
                   .initial_time = int(battle.initialTime),
                   .initial_sell_time = battle.initialSellTime,
                   .sell_time_increment = battle.sellTimeIncrement,
                   .lives = battle.lives};
    for (const TowerData& tower : battle.towers)
        rules.towers.push_back(tower.id);
    for (const ArcaneShards& ability : battle.arcaneShards)
        rules.arcane_shards.push_back(ability.id);
    rules.use_game_upgrades = rules.use_relic_upgrades = rules.is_valid_map = true;
    return rules;
}

} // namespace

Islands readIslands(const ContentFile& file, const Content& content) {
    Islands islands;
    for (const Section& section : file.all("map")) {
        // `map` refers to the stored entry, so the title and drawing go straight into `islands`.
        Scenario& map = islands[section.name] = usualRules(content.battle);
        map.description = section.text("title");
        readDrawing(section, map);
    }
    return islands;
}

Scenario readScenario(const Section& section, const std::string& island, const Islands& islands) {
    section.require(islands.contains(island), "", fmt::format("there is no map named \"{}\"", island));
    // A copy, so that one section's changes do not reach others that use the same island.
    Scenario scenario = islands.at(island);
    scenario.num_waves = section.number("waves", 1, MAX_WAVES);
    scenario.difficulty = section.number("difficulty", 0, MAX_ENEMY_DIFFICULTY);
    // From here on the keys are optional, and a missing one keeps the island's value. A "towers"
    // list replaces the usual one entirely.
    if (section.has("label"))
        scenario.map_difficulty = section.choice("label", DIFFICULTY_LABELS);
    if (section.has("gold"))
        scenario.initial_gold = section.number("gold");
    if (section.has("lives"))
        scenario.lives = section.number("lives", 1);
    if (section.has("first_wave_seconds"))
        scenario.initial_time = section.number("first_wave_seconds");
    if (section.has("towers"))
        scenario.towers = section.choices("towers", TOWER_NAMES);
    return scenario;
}

} // namespace qorva::server
