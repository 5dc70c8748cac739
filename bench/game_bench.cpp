#include "app/application.h"
#include "core/data_manager.h"
#include "core/scenes.h"
#include "core/server_comm.h"
#include "drive/driver.h"
#include "engine/platform/desktop.h"
#include "engine/platform/window.h"
#include "support/fakes.h"

#include <benchmark/benchmark.h>

namespace qorva {
namespace {

/// The whole game in a 1280x720 window, on its built-in server.
struct Launch {
    explicit Launch(const std::filesystem::path& folder) : desktop(folder, {}) {}

    void drawUntil(const std::function<bool()>& condition) {
        while (!condition()) {
            driver.step();
            window.draw(engine());
        }
        Renderer::finish();
    }

    Window window{Window::Mode::OffScreen, {1280, 720}};
    Desktop desktop;
    SilentAudio audio;
    Application game{desktop, audio, {}};
    Driver driver;
};

/// Leaves an account in `folder` that is past the first tutorial.
void createAccount(const std::filesystem::path& folder) {
    Launch first{folder};
    first.driver.see("Submit");
    auto& comm = *engine().scene().root.findComponent<ServerComm>();
    const Callback ignore = [](const std::string&) {};
    comm.createAccount("Robin", ignore, ignore);
    first.driver.step();
    comm.updateTutorialStatus(0, 1, ignore, ignore);
    first.driver.step();
}

/// Up to the first drawn frame of the lobby with the account in it. The cover's half-second fade comes on top.
void BM_Launch(benchmark::State& state) {
    const TemporaryFolder folder;
    createAccount(folder.path);
    for ([[maybe_unused]] auto iteration : state) {
        Launch launch{folder.path};
        launch.drawUntil([&] { return launch.driver.sees("Tournaments"); });
    }
}
BENCHMARK(BM_Launch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

/// From the other scene to the first drawn frame in which this one shows through its cover.
void BM_SceneChange(benchmark::State& state, const char* from, const char* to) {
    const TemporaryFolder folder;
    createAccount(folder.path);
    Launch launch{folder.path};
    launch.driver.see("Robin");
    const auto change = [&](const std::string& scene) {
        const bool toBattle = scene == BATTLE_SCENE;
        dataStore().tournamentData = Tournament{.id = toBattle ? 1 : 0};
        engine().loadScene(scene);
        launch.drawUntil([&] { return launch.driver.sees(toBattle ? "Next Wave" : "Tournaments"); });
    };
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        change(from);
        state.ResumeTiming();
        change(to);
    }
}
BENCHMARK_CAPTURE(BM_SceneChange, to_battle, LOBBY_SCENE, BATTLE_SCENE)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_SceneChange, to_lobby, BATTLE_SCENE, LOBBY_SCENE)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

} // namespace
} // namespace qorva
