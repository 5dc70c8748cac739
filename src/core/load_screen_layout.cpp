/*
 * Furnishes the cover and sets `progressBar`, which is null until then, so `build` calls it before
 * a caller can touch the bar.
 */
#include "art/kit.h"
#include "art/models.h"
#include "core/load_screen.h"

namespace qorva {

void LoadScreen::layOut() {
    Widget& cover = widget();
    kit::sky(cover);
    kit::image(cover, "Island", Place::around(anchor::CENTER, {0, -70}, {1060, 700}), islandPortrait());
    kit::logo(cover, Place::at(anchor::TOP, {0, -50}, {900, 240}));
    progressBar = &kit::progressBar(cover, "ProgressBar", Place::at(anchor::BOTTOM, {0, 64}, {820, 48}), theme::GOLD);
}

} // namespace qorva
