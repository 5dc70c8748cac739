/*
 * Times lobby frames drawn off screen while the global leaderboard scrolls, fed by prepared server
 * replies, once with 100 players and once with ten.
 */
#include "core/scenes.h"
#include "engine/platform/window.h"
#include "lobby/main_lobby.h"
#include "lobby/sample_replies.h"
#include "support/test_game.h"

#include <benchmark/benchmark.h>

namespace qorva {
namespace {

/// Whole frames, stepped and drawn, while the leaderboard's 100 rows scroll by.
void BM_LobbyDraw(benchmark::State& state, int players) {
    TestGame game;
    Window window{Window::Mode::OffScreen, {1280, 720}};
    dataStore().authToken = "token";
    game.server.answer("details", UserDataRequest{{}, {.username = "Player 3", .level = 1}});
    game.server.answer("getGlobalLeaderboardData", sampleLeaderboard(players, 0));
    game.open(LOBBY_SCENE, MainLobby::build);
    game.tap("Leaderboard");
    game.see("Player 0");
    // Draws once before the loop, which keeps the cost of the first frame with the list out of the
    // timing.
    window.draw(engine());

    constexpr int FRAMES_PER_PASS = 600;
    ScrollView& list = *game.object("GlobalLeaderBoardContainer").get<ScrollView>();
    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Sweeps from 0 up to 599/600, then jumps back to 0: frame 300 gives 0.5 and frame 600
        // gives 0 again.
        list.setPosition(float(frame++ % FRAMES_PER_PASS) / FRAMES_PER_PASS);
        game.step();
        // Overwritten on every pass, so the report shows the count of the last frame, not the
        // highest.
        state.counters["draw calls"] = window.draw(engine());
        Renderer::finish();
    }
}
BENCHMARK_CAPTURE(BM_LobbyDraw, leaderboard, 100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_LobbyDraw, leaderboard_of_ten, 10)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace qorva
