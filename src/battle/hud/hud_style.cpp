/*
 * Makes the dark disc for cooldowns, which starts empty and is filled by whoever sets fillAmount.
 */
#include "battle/hud/hud_style.h"

namespace qorva::hud {

Image& cooldownOverlay(Widget& parent, const Place& place) {
    Image& overlay = kit::image(parent, "Cooldown", place, kit::icon("disc"));
    overlay.color = theme::INK.withAlpha(0.72f);
    overlay.fill = Image::Fill::Clockwise;
    overlay.fillAmount = 0;
    return overlay;
}

} // namespace qorva::hud
