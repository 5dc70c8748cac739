#include "battle/battle_fixture.h"
#include "engine/platform/window.h"

#include <benchmark/benchmark.h>

namespace qorva {
namespace {

/// A 32 x 32 maze of towers of every kind, full of enemies of every kind that are too tough to die. Those that get
/// through are replaced, so the load stays the same however long it runs.
class CrowdedBattle : public BattleFixture {
public:
    CrowdedBattle(int towerCount, int enemyCount, float timeScale) : wanted(size_t(enemyCount)) {
        setOpenMap(config, 32, 32);
        config.lives = 1'000'000;
        config.initialTime = 1'000'000;
        config.waves.clear();
        for (int kind = 0; kind < Enemies::COUNT; ++kind)
            config.waves.push_back(testWave(kind, 1, 1e9f));
        // Never sent, so that the battle cannot end.
        config.waves.push_back(testWave());
        openBattle();

        buildMaze(towerCount);
        engine().timeScale = timeScale;
        while (enemies().size() < wanted) {
            play();
            wait(8.f / float(enemyCount));
        }
    }

    void play() {
        if (enemies().size() < wanted)
            battle->enemyManager->spawnNextWave(sent++ % Enemies::COUNT, 0);
        step();
    }

private:
    /// Walls of 14 towers, each open at the other end from the one before.
    void buildMaze(int towerCount) {
        constexpr int PER_WALL = 14;
        const int pitch = towerCount > 5 * PER_WALL ? 3 : 5;
        for (int i = 0; i < towerCount; ++i) {
            const int wall = i / PER_WALL;
            addTower(i % Towers::COUNT, 4 + wall * pitch, 2 + 2 * (i % PER_WALL) + 2 * (wall % 2));
        }
    }

    size_t wanted;
    int sent = 0;
};

void BM_PathUpdate(benchmark::State& state) {
    BattleFixture game;
    setOpenMap(game.config, int(state.range()), int(state.range()));
    game.openScene();
    game.step(2);
    for ([[maybe_unused]] auto update : state)
        game.battle->mapManager->updateGridPaths();
    state.SetComplexityN(state.range() * state.range());
}
BENCHMARK(BM_PathUpdate)->Arg(32)->Arg(64)->Arg(128)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

void BM_BattleLogic(benchmark::State& state, int towers, int enemies) {
    CrowdedBattle game(towers, enemies, 3);
    for ([[maybe_unused]] auto frame : state)
        game.play();
    state.counters["enemies"] = double(game.enemies().size());
}
BENCHMARK_CAPTURE(BM_BattleLogic, heavy, 120, 300)->Unit(benchmark::kMillisecond);

void BM_BattleDraw(benchmark::State& state, int towers, int enemies) {
    Window window{Window::Mode::OffScreen, {1280, 720}};
    CrowdedBattle game(towers, enemies, 1);
    // The first frame paints the pictures and uploads the meshes.
    int mostDrawCalls = window.draw(engine());
    Renderer::finish();
    for ([[maybe_unused]] auto frame : state) {
        game.play();
        mostDrawCalls = std::max(mostDrawCalls, window.draw(engine()));
        Renderer::finish();
    }
    state.counters["draw_calls"] = mostDrawCalls;
}
BENCHMARK_CAPTURE(BM_BattleDraw, typical, 60, 60)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qorva
