#include "engine/text/text_layout.h"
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

// Text that a stranger wrote may be long, deeply nested or all line breaks, and must still be set in one frame.
void BM_LayOutHostileText(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < state.range(); ++i)
        text += i % 2 ? "<br>" : "<size=400><color=#fff>\xFF";
    for ([[maybe_unused]] auto pass : state)
        benchmark::DoNotOptimize(layOutText(text, {.size = 40, .wraps = true}, {300, 100}));
}
BENCHMARK(BM_LayOutHostileText)->Arg(10'000)->Unit(benchmark::kMillisecond);

// A standings page sets a row of names in many scripts, each shaped in its own face.
void BM_LayOutNamesInManyScripts(benchmark::State& state) {
    const std::string names = "Zoë勇者 김민준 अर्जुन สมชาย مريم דוד Дмитрий 🎮👍";
    for ([[maybe_unused]] auto pass : state)
        benchmark::DoNotOptimize(layOutText(names, {.size = 40}, Vec2{UNLIMITED_ROOM}));
}
BENCHMARK(BM_LayOutNamesInManyScripts)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qorva
