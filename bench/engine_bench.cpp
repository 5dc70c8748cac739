#include "support/test_game.h"

#include <benchmark/benchmark.h>

namespace qorva {
namespace {

Routine CountFrames(int* frames) {
    for (;; ++*frames)
        co_await nextFrame();
}

void BM_ResumeRoutines(benchmark::State& state) {
    TestGame game;
    int resumed = 0;
    for (int i = 0; i < state.range(); ++i)
        game.scene().world.addChild("Walker").add<Component>().start(CountFrames(&resumed));
    for ([[maybe_unused]] auto frame : state)
        game.step();
    state.SetItemsProcessed(resumed);
}
BENCHMARK(BM_ResumeRoutines)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qorva
