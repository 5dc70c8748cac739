#pragma once

#include "art/kit.h"

namespace qorva {

/// A window on one of a set of things, with its name above and an arrow on either side.
struct Showcase {
    /// Fills the window, behind the name and the arrows.
    Widget& stage;
    Text& name;

    /// The parts are named after `subject`: "TowerName", "PrevTower" and "NextTower" for "Tower".
    static Showcase build(Widget& parent, const Place& place, const std::string& subject, kit::Action onPrev,
                          kit::Action onNext);
};

} // namespace qorva
