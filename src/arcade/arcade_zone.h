/*
 * Pairs a factory that makes the card's widgets with `init`, which fills them through pointers
 * that are null until `build` has run.
 */
#pragma once

#include "art/kit.h"
#include "core/records/arcade.h"

namespace qorva {

class Arcade;

/// A zone's card.
class ArcadeZone : public Component {
public:
    static constexpr Vec2 SIZE{492, 690};

    static ArcadeZone& build(Widget& parent, Arcade& arcade);

    /// `totalStarsAchieved` counts this zone and those before it.
    void init(const Zone& zone, Sprite picture, int totalStarsAchieved);

private:
    // Set by `init` and read by the tap handler when the tap comes.
    int zoneNumber = 0;
    Widget* mainPanel = nullptr;
    Image* zoneImage = nullptr;
    Text* zoneName = nullptr;
    Widget* starCountContainer = nullptr;
    Text* starCount = nullptr;
    ProgressBar* starBar = nullptr;
    Widget* lockPanel = nullptr;
    Text* lockedText = nullptr;
};

} // namespace qorva
