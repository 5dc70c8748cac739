/*
 * Lays out the speed control: an arrow at each end, with the caption and current value between
 * them. setSpeed dereferences both arrows and the value's text, so build must have stored all
 * three before it first runs.
 */
#include "battle/hud/game_speed.h"
#include "battle/hud/hud_style.h"

namespace qorva {

GameSpeed& GameSpeed::build(Widget& parent, BattleScene& battle) {
    // 400 - 88 - 16 = 296. With the 120 kept free on the right, the left edge lies 416 from the
    // screen's side, in line with sidePanel.
    constexpr float WIDTH = hud::SIDE_WIDTH - hud::TOP_ROW - hud::EDGE;
    Widget& root =
        kit::panel(parent, "GameSpeed",
                   Place::at(anchor::TOP_RIGHT, {-2 * hud::EDGE - hud::TOP_ROW, -hud::EDGE}, {WIDTH, hud::TOP_ROW}));
    auto& speed = root.add<GameSpeed>(battle);
    speed.leftArrow = &kit::iconButton(root, "Slower", Place::left(hud::TOP_ROW), kit::icon("left"), kit::Tone::Slate,
                                       speed.handler(&GameSpeed::decrementGameSpeed));
    speed.rightArrow = &kit::iconButton(root, "Faster", Place::right(hud::TOP_ROW), kit::icon("right"),
                                        kit::Tone::Slate, speed.handler(&GameSpeed::incrementGameSpeed));
    kit::label(root, "Caption", Place::top(28, {hud::TOP_ROW, 8}), "Speed", theme::CAPTION.sized(24));
    speed.currentSpeedDisplay =
        &kit::label(root, "CurrentSpeed", Place::bottom(46, {hud::TOP_ROW, 6}), "", theme::VALUE.sized(40));
    return speed;
}

} // namespace qorva
