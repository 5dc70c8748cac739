// Plays arcade stages by touch with a simple build, and prints one row for each battle.
//
//     scripted-builder ZONE DIFFICULTY BUILD [STAGE]
//
// DIFFICULTY is easy, hard or expert. BUILD is none; maze, of pellet towers; rapid, cannon or spike, a maze of that
// tower alone; or mixed, which builds pellet, rapid, pellet, cannon, pellet and spike towers in turn.
//
// The builder drags towers onto the map one by one, each where it makes the walk from the spawn points longest, and
// once no tower lengthens the walk, upgrades the lowest of them as gold allows.
#include "app/whole_game.h"
#include "battle/battle_scene.h"
#include "battle/hud/top_banner.h"
#include "battle/map/map_manager.h"
#include "battle/towers/tower_manager.h"
#include "core/helper.h"
#include "core/records/arcade.h"

#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace qorva {
namespace {

constexpr const char* ZONE_NAMES[] = {"Green Isles", "Amber Dunes", "Snowy Peaks"};
constexpr int STAGES_PER_ZONE = 10, FASTEST_CLICKS = 8;
/// Game time between two looks at the gold.
constexpr float THINK_SECONDS = 0.5f;
/// A battle that has not ended by then has hung.
constexpr float LONGEST_BATTLE_SECONDS = 4 * 3600;

struct Outcome {
    bool ended = false;
    ArcadeGameResultsResponse results;
};

/// A tower the builder has placed, by its reference cell.
struct Built {
    GridPosition cell;
    int kind = Towers::PELLET_TOWER, level = 0;
};

class Builder {
public:
    /// Builds the kinds in turn; a kind that the stage does not offer gives way to the pellet tower.
    Builder(WholeGame& played, std::vector<int> kinds) : game(played), battle(played.component<BattleScene>()) {
        for (const int kind : kinds)
            order.push_back(offers(kind) ? kind : int(Towers::PELLET_TOWER));
    }

    void spend() {
        const int gold = battle.topBanner->gold, kind = order[built.size() % order.size()];
        if (gold >= cost(kind, 0))
            if (const std::optional<GridPosition> cell = bestPlace(kind)) {
                place(*cell, kind);
                return;
            }
        upgradeLowest(gold);
    }

    int towers() const { return int(built.size()); }

private:
    bool offers(int kind) const {
        const auto& towers = battle.config.towers;
        return size_t(kind) < towers.size() && towers[size_t(kind)].id == kind && !towers[size_t(kind)].cost.empty() &&
               game.canTouch(fmt::format("#BuildButton{}", kind));
    }

    /// What a tower of this kind costs to build at level 0, or to raise from `level`; 0 when it is at the top.
    int cost(int kind, int level) const {
        const std::vector<int>& costs = battle.config.towers[size_t(kind)].cost;
        return size_t(level) < costs.size() ? costs[size_t(level)] : 0;
    }

    /// The length of the walk from every spawn point, or -1 when one is shut in.
    int walkLength(const std::vector<GridTile>& tiles) {
        const Config& config = battle.config;
        field.fill(tiles, config.gridWidth, config.endPositions);
        int total = 0;
        for (const GridPosition start : config.startPositions) {
            const int distance = field.distance(start.col, start.row);
            if (distance == PathField::BLOCKED || distance == PathField::UNREACHED)
                return -1;
            total += distance;
        }
        return total;
    }

    /// The cells of the walk from each spawn point, as the enemies would take it.
    std::set<int> walk(const std::vector<GridTile>& tiles) {
        const Config& config = battle.config;
        field.fill(tiles, config.gridWidth, config.endPositions);
        std::set<int> cells;
        for (GridPosition at : config.startPositions)
            for (int steps = 0; steps < int(tiles.size()) && cells.insert(at.col + at.row * config.gridWidth).second;
                 ++steps) {
                const PathStep next = field.step(at.col, at.row);
                if (next == PathStep{})
                    break;
                at = {at.col + next.x, at.row + next.y};
            }
        return cells;
    }

    /// Where a tower lengthens the walk the most. Where none does, and only while the maze is small or already
    /// upgraded, one that grows a wall from what blocks already, and reaches the most of the walk: on a wide path a
    /// wall lengthens the walk only once it nearly closes it.
    std::optional<GridPosition> bestPlace(int kind) {
        constexpr int SMALL_MAZE = 8, WELL_UPGRADED = 2;
        const MapManager& map = *battle.mapManager;
        const Config& config = battle.config;
        std::vector<GridTile> tiles;
        for (int row = 0; row < config.gridHeight; ++row)
            for (int col = 0; col < config.gridWidth; ++col)
                tiles.push_back(map.tile(col, row));
        const std::set<int> walked = walk(tiles);
        const int now = walkLength(tiles), radius = battle.config.towers[size_t(kind)].radius[0];
        const bool mayFill = int(built.size()) < SMALL_MAZE || std::ranges::all_of(built, [](const Built& tower) {
                                 return tower.level >= WELL_UPGRADED;
                             });
        std::optional<GridPosition> best;
        std::tuple<int, int, int> bestValue{now, 0, 0};
        for (int row = 1; row < config.gridHeight; ++row)
            for (int col = 1; col < config.gridWidth; ++col) {
                if (!map.isColRowSectionEmpty(col, row) || refused.contains(col + row * config.gridWidth))
                    continue;
                std::vector<GridTile> trial = tiles;
                for (int c = col - 1; c <= col; ++c)
                    for (int r = row - 1; r <= row; ++r)
                        trial[size_t(c + r * config.gridWidth)].type = TOWER_TILE;
                const int length = walkLength(trial);
                if (length < now || (length == now && !mayFill))
                    continue;
                int reach = 0, touching = 0;
                for (int c = col - 1 - radius; c <= col + radius; ++c)
                    for (int r = row - 1 - radius; r <= row + radius; ++r)
                        reach += int(walked.contains(c + r * config.gridWidth));
                for (int c = col - 2; c <= col + 1; ++c)
                    for (int r = row - 2; r <= row + 1; ++r)
                        touching +=
                            int(map.contains(c, r) && tiles[size_t(c + r * config.gridWidth)].type != TileCode::GROUND);
                if (length == now && reach == 0)
                    continue;
                if (const std::tuple value{length, length > now ? 0 : touching, reach}; value > bestValue) {
                    bestValue = value;
                    best = GridPosition{col, row};
                }
            }
        return best;
    }

    /// Drags a tower from the bar, and moves the finger until the preview, which is drawn a little away from
    /// it, stands on the cell.
    void place(GridPosition cell, int kind) {
        constexpr int MOST_CORRECTIONS = 3;
        const int before = battle.towerManager->getTowersBuilt();
        game.press(fmt::format("#BuildButton{}", kind));
        GridPosition finger = cell;
        for (int attempt = 0; attempt <= MOST_CORRECTIONS; ++attempt) {
            game.move(fmt::format("cell:{},{}", finger.col, finger.row));
            game.step();
            const GridPosition shown = Helper::getColRowFromWorldPoint(battle.towerManager->destination);
            if (shown == cell)
                break;
            finger.col += cell.col - shown.col;
            finger.row += cell.row - shown.row;
        }
        game.release();
        game.step(2);
        if (battle.towerManager->getTowersBuilt() > before)
            built.push_back({cell, kind, 1});
        else
            // An enemy in the way, most often; the next look tries elsewhere.
            refused.insert(cell.col + cell.row * battle.config.gridWidth);
    }

    void upgradeLowest(int gold) {
        refused.clear();
        const auto lowest = std::ranges::min_element(built, {}, &Built::level);
        if (lowest == built.end() || cost(lowest->kind, lowest->level) == 0 || gold < cost(lowest->kind, lowest->level))
            return;
        game.tap(fmt::format("cell:{},{}", lowest->cell.col, lowest->cell.row));
        game.step(2);
        if (!game.canTouch("#UpgradeButton"))
            return;
        game.tap("#UpgradeButton");
        game.step(2);
        if (battle.topBanner->gold < gold)
            ++lowest->level;
        game.tap(fmt::format("cell:{},{}", lowest->cell.col, lowest->cell.row));
        game.step(2);
    }

    WholeGame& game;
    BattleScene& battle;
    PathField field;
    std::vector<int> order;
    std::vector<Built> built;
    std::set<int> refused;
};

/// Pinches the island until it all fits on the screen, as a player would before building.
void zoomOut(WholeGame& game) {
    constexpr int PINCHES = 4, FRAMES = 10;
    constexpr float WIDE = 500, NARROW = 60;
    Input& input = engine().input;
    const Vec2 centre = screen().size * 0.5f;
    for (int pinch = 0; pinch < PINCHES; ++pinch) {
        input.fingerDown(1, centre - Vec2{WIDE, 0});
        input.fingerDown(2, centre + Vec2{WIDE, 0});
        game.step();
        for (int frame = 1; frame <= FRAMES; ++frame) {
            const float half = WIDE + (NARROW - WIDE) * float(frame) / FRAMES;
            input.fingerMove(1, centre - Vec2{half, 0});
            input.fingerMove(2, centre + Vec2{half, 0});
            game.step();
        }
        input.fingerUp(1, centre - Vec2{NARROW, 0});
        input.fingerUp(2, centre + Vec2{NARROW, 0});
        game.step(2);
    }
}

/// Every stage of every difficulty gets three stars, so that all of them can be opened.
void openEveryStage(WholeGame& game) {
    for (int zone = 1; zone <= 3; ++zone)
        for (const Stage& stage :
             readReply<StageData>(game.ask("/arcade/v1/getArcadeStageData", {{"zoneNumber", std::to_string(zone)}}))
                 .stages)
            game.editSave(
                fmt::format("INSERT OR REPLACE INTO stages (player, stage, stars) VALUES (1, {}, 3)", stage.tournId));
}

/// The kinds that a build places in turn.
std::vector<int> kindsOf(const std::string& build) {
    using namespace Towers;
    const std::map<std::string, std::vector<int>> builds{
        {"none", {}},
        {"maze", {PELLET_TOWER}},
        {"rapid", {RAPID_TOWER}},
        {"cannon", {CANNON_TOWER}},
        {"spike", {SPIKE_TOWER}},
        {"mixed", {PELLET_TOWER, RAPID_TOWER, PELLET_TOWER, CANNON_TOWER, PELLET_TOWER, SPIKE_TOWER}}};
    return builds.at(build);
}

/// Returns whether the game raised no exception.
bool play(int zone, const std::string& difficulty, int stage, const std::string& build) {
    const std::vector<int> kinds = kindsOf(build);
    WholeGame game;
    game.createVeteran();
    openEveryStage(game);
    Outcome outcome;
    game.server.otherwise = [&outcome, forward = game.server.otherwise](const ScriptedServer::Request& request) {
        HttpResponse answer = forward(request);
        if (request.url.ends_with("/arcade/v1/getArcadeResults") && !outcome.ended) {
            outcome.results = readReply<ArcadeGameResultsResponse>(answer.body);
            outcome.ended = outcome.results.succeeded();
        }
        return answer;
    };
    game.launch();
    game.findWayHome();
    game.tap("Arcade");
    game.see(ZONE_NAMES[zone - 1]);
    std::string label = difficulty;
    label[0] = char(std::toupper(label[0]));
    game.tap(label);
    game.tap(ZONE_NAMES[zone - 1]);
    // The later stages lie further along the zone, off the right of the screen.
    constexpr int MOST_SCROLLS = 6;
    constexpr float WELL_IN_VIEW = 1600;
    const std::string stageButton = fmt::format("#Stage{}", stage);
    game.wait(1);
    for (int scroll = 0;
         scroll < MOST_SCROLLS && (!game.canTouch(stageButton) || game.locate(stageButton).x > WELL_IN_VIEW);
         ++scroll) {
        constexpr int FROM_X = 1500, TO_X = 700, MOVES = 8;
        game.press(fmt::format("@{},560", FROM_X));
        for (int move = 1; move <= MOVES; ++move)
            game.move(fmt::format("@{},560", FROM_X + (TO_X - FROM_X) * move / MOVES));
        game.release();
        game.wait(1);
    }
    game.tap(stageButton);
    game.tap("Play");
    game.waitUntil("the battle", [&game] { return game.canTouch("#BuildButton0"); });
    auto& battle = game.component<BattleScene>();
    const int lives = battle.topBanner->lives;
    for (int click = 0; click < FASTEST_CLICKS; ++click)
        game.tap("#Faster");

    zoomOut(game);
    std::optional<Builder> builder;
    if (!kinds.empty())
        builder.emplace(game, kinds);
    game.patienceSeconds = LONGEST_BATTLE_SECONDS;
    float thought = 0;
    game.waitUntil("the end of the battle", [&] {
        if (outcome.ended)
            return true;
        if (builder && battle.topBanner->gameplayTime - thought >= THINK_SECONDS && game.canTouch("#BuildButton0")) {
            thought = battle.topBanner->gameplayTime;
            // Within the wait for the end, what the builder waits on has a patience of its own.
            constexpr float CONTROL_PATIENCE_SECONDS = 10;
            game.patienceSeconds = CONTROL_PATIENCE_SECONDS;
            try {
                builder->spend();
                game.patienceSeconds = LONGEST_BATTLE_SECONDS;
            } catch (const std::runtime_error&) {
                game.patienceSeconds = LONGEST_BATTLE_SECONDS;
                // The battle may end while the builder waits on a control; anything else is a fault.
                if (!outcome.ended)
                    throw;
            }
        }
        return outcome.ended;
    });
    const ArcadeGameResultsResponse& results = outcome.results;
    fmt::print("{}.{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}{}{}\t{}\t{}\n", zone, stage, difficulty, build,
               results.star1.achieved ? "won" : "lost", battle.topBanner->wave, battle.config.waves.size(),
               lives - battle.topBanner->lives,
               int(results.star1.achieved) + int(results.star2.achieved) + int(results.star3.achieved),
               int(results.star1.achieved), int(results.star2.achieved), int(results.star3.achieved),
               int(battle.topBanner->score), builder ? builder->towers() : 0);
    std::fflush(stdout);
    // A battle that raised an exception proves nothing about the content.
    for (const std::string& exception : game.exceptions)
        std::cerr << "The game raised an exception: " << exception << '\n';
    const bool clean = game.exceptions.empty();
    game.exceptions.clear();
    return clean;
}

} // namespace
} // namespace qorva

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: scripted-builder ZONE easy|hard|expert none|maze|rapid|cannon|spike|mixed [STAGE]\n";
        return 2;
    }
    const int zone = std::stoi(argv[1]);
    const int only = argc > 4 ? std::stoi(argv[4]) : 0;
    bool clean = true;
    for (int stage = 1; stage <= qorva::STAGES_PER_ZONE; ++stage)
        if (only == 0 || only == stage)
            clean = qorva::play(zone, argv[2], stage, argv[3]) && clean;
    return clean ? 0 : 1;
}
