/*
 * Builds the countdown panel at the left edge, inactive until RestartTimer::show().
 */
#include "battle/hud/hud_style.h"
#include "battle/hud/restart_timer.h"

namespace qorva {

RestartTimer& RestartTimer::build(Widget& parent, BattleScene& battle) {
    // The safe area's left inset is added to the margin, to keep the panel clear of a notch.
    Widget& root = kit::panel(parent, "RestartTimer",
                              Place::at(anchor::LEFT, {hud::EDGE + screen().safeArea.min.x, 0}, {330, 190}));
    // Touches are left to what lies behind the panel.
    root.takesTouches = false;
    auto& timer = root.add<RestartTimer>(battle);
    kit::label(root, "Caption", Place::top(44, {12, 16}), "Enemies move in", theme::VALUE.sized(34));
    timer.countdownText = &kit::amount(root, "CountdownValue", Place::bottom(116, {12, 12}), kit::icon("slow"),
                                       theme::TITLE.sized(80).colored(theme::SKY_BOTTOM));
    root.setActive(false);
    return timer;
}

} // namespace qorva
