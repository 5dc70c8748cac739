/*
 * Times editor frames in which a dragged finger paints map cells, and erases the row off the clock
 * whenever the stroke reaches its end.
 */
#include "editor/editor_fixture.h"

#include <benchmark/benchmark.h>

namespace qorva {
namespace {

/// Every measured frame raises one cell of a long stroke.
void BM_EditorStroke(benchmark::State& state) {
    constexpr int ROW = 14, FIRST_COLUMN = 10, LAST_COLUMN = 21;
    EditorFixture editor;
    editor.openEditor();
    const auto cell = [&](int col) { return fmt::format("cell:{},{}", col, ROW); };

    // Starting at the last column makes the first pass prepare a stroke. Each stroke then gives
    // eleven timed frames, columns 11 to 21, as the press on column 10 falls in the pause. Without
    // the erasing, a second stroke would find its cells already painted and stop the run.
    int col = LAST_COLUMN;
    for ([[maybe_unused]] auto frame : state) {
        if (col++ == LAST_COLUMN) {
            state.PauseTiming();
            editor.release();
            editor.tap("Erase");
            editor.press(cell(FIRST_COLUMN));
            for (col = FIRST_COLUMN; col <= LAST_COLUMN; ++col)
                editor.move(cell(col));
            editor.release();
            editor.tap("Ground");
            editor.press(cell(FIRST_COLUMN));
            col = FIRST_COLUMN + 1;
            state.ResumeTiming();
        }
        engine().input.fingerMove(0, editor.scene().mainCamera->worldToScreen(cellCentre(col, ROW, 0)));
        const int before = editor.codeAt(col, ROW);
        editor.step();
        if (editor.codeAt(col, ROW) == before)
            return state.SkipWithError("The stroke painted nothing");
    }
}
BENCHMARK(BM_EditorStroke)->Unit(benchmark::kMillisecond)->Iterations(1000);

} // namespace
} // namespace qorva
