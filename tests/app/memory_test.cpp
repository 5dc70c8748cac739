/*
 * Measures the heap before and after long repetition, once over scene changes and once over waves
 * of a battle, and fails if the two differ by more than a small margin. Each test first repeats
 * its work for a while, so that what is loaded once and kept already counts in the first figure.
 */
#include "app/whole_game.h"
#include "battle/hud/top_banner.h"

#include <gmock/gmock.h>
#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes(); // NOLINT(bugprone-reserved-identifier)
#endif

namespace qorva {
namespace {

constexpr double MEGABYTE = 1 << 20;

struct MemoryTest : testing::Test, WholeGame {
    MemoryTest() {
        createVeteran();
        launch();
    }

    /// In megabytes, without what the test's own recorders have gathered.
    double heapInUse() {
        // Trims the spare capacity, so that the size times the element's size is about what the
        // recorder's buffer takes.
        audio.played.shrink_to_fit();
        const size_t recorded = audio.played.size() * sizeof(RecordingAudio::Played);
#ifdef __SANITIZE_ADDRESS__
        return double(__sanitizer_get_current_allocated_bytes() - recorded) / MEGABYTE;
#else
        // Blocks from the heap and blocks mapped on their own are counted apart; without `hblkhd`
        // large allocations would be missed.
        const struct mallinfo2 heap = mallinfo2();
        return double(heap.uordblks + heap.hblkhd - recorded) / MEGABYTE;
#endif
    }
};

TEST_F(MemoryTest, AHundredSceneChangesLeaveItFlat) {
    const auto visitTheEditor = [&](int times) {
        for (int visit = 0; visit < times; ++visit) {
            tap("Edit");
            tap("Quit");
        }
        // Waits until the playground is back, so that both measurements are taken in the same
        // scene.
        locate("Edit");
    };
    tap("Playground");
    visitTheEditor(2);
    const double before = heapInUse();
    visitTheEditor(50);
    RecordProperty("megabytes", fmt::format("{:.2f} to {:.2f}", before, heapInUse()));
    // Fifty visits are a hundred scene changes, so half a megabyte allows about 5 KB for each.
    EXPECT_NEAR(heapInUse(), before, 0.5);
}

TEST_F(MemoryTest, TwoHundredWavesLeaveItFlat) {
    tap("Playground");
    tap("Test");
    wait(3);
    // Puts four towers in row 15, at columns 14, 16, 18 and 20.
    for (int kind = 0; kind < 4; ++kind)
        drag(fmt::format("#BuildButton{}", kind), fmt::format("cell:{},15", 14 + 2 * kind));

    TopBanner& banner = component<TopBanner>();
    // Enough lives that the battle does not end before its last wave.
    banner.addLives(100'000);
    engine().timeScale = 6;
    patienceSeconds = 10'000;
    const auto playToWave = [&](int wave) { waitUntil("the wave", [&] { return banner.wave >= wave; }); };
    playToWave(40);
    const double before = heapInUse();
    playToWave(200);
    RecordProperty("megabytes", fmt::format("{:.2f} to {:.2f}", before, heapInUse()));
    // The action log is all that should have grown.
    EXPECT_NEAR(heapInUse(), before, 1);
    see("CONGRATS!");
}

} // namespace
} // namespace qorva
