/*
 * Builds the next wave button, with its icon and cooldown overlay on the left and the caption and
 * bonus line on the right, and moves the caption to suit the bonus line.
 */
#include "battle/hud/hud_style.h"
#include "battle/hud/next_wave_button.h"

namespace qorva {
namespace {

constexpr float LABEL_RISE = 20;

} // namespace

NextWaveButton& NextWaveButton::build(Widget& parent, BattleScene& battle) {
    Widget& root = parent.addWidget(
        "NextWave", Place::at(anchor::BOTTOM_RIGHT, {-hud::EDGE, hud::EDGE}, {hud::SIDE_WIDTH, hud::BOTTOM_ROW}));
    auto& next = root.add<NextWaveButton>(battle);
    kit::FatButton& button = kit::button(root, "NextWaveButton", Place::fill(), "", kit::Tone::Green,
                                         next.handler(&NextWaveButton::onButtonPressed));
    next.button = &button;

    Widget& face = button.face();
    // Spans 14 to 114 from the left, so its centre is at 64, the same point the icon of 80 is
    // placed around. The overlay reaches 10 beyond the icon on each side.
    const Place iconPlace = Place::at(anchor::LEFT, {14, 0}, {100, 100});
    kit::image(face, "Icon", Place::around(anchor::LEFT, {64, 0}, {80, 80}), kit::icon("fast_forward"));
    next.nextWaveCooldownImage = &hud::cooldownOverlay(face, iconPlace);
    next.nextWaveButtonLabel =
        &kit::label(face, "Caption", Place::at(anchor::RIGHT, {-14, 0}, {268, 60}), "Next Wave", theme::HEADING);
    next.bonusPointsText = &kit::label(face, "BonusPointsValue", Place::at(anchor::RIGHT, {-14, -28}, {268, 40}), "",
                                       theme::VALUE.sized(30).colored(theme::TEXT_GOLD));
    return next;
}

void NextWaveButton::showBonus(std::string line) {
    // The caption rises to make room for the bonus below it and returns to the middle when there
    // is none. This has to read the line before it is moved away.
    nextWaveButtonLabel->object().position.y = line.empty() ? 0 : LABEL_RISE;
    bonusPointsText->setText(std::move(line));
}

} // namespace qorva
