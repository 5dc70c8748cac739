#pragma once

#include "art/kit.h"

/// The measures that the battle's panels share. They keep to the screen's edges, around the map.
namespace qorva::hud {

inline constexpr float EDGE = 16, TOP_ROW = 88, BOTTOM_ROW = 144;
/// Of the panels in the two lower corners and down the right side.
inline constexpr float SIDE_WIDTH = 400;

/// Where the tower's panel and the abilities' panel take turns.
inline Place sidePanel(float height) {
    return Place::at(anchor::TOP_RIGHT, {-EDGE, -2 * EDGE - TOP_ROW}, {SIDE_WIDTH, height});
}

/// A dark sector over a round area of `parent`, that shows how much of a cooldown is left.
Image& cooldownOverlay(Widget& parent, const Place& place);

} // namespace qorva::hud
