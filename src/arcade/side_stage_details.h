/*
 * Declares a panel that is built once and filled by `init` for each prize it shows.
 */
#pragma once

#include "arcade/arcade.h"

namespace qorva {

/// The panel that shows a side reward and collects it.
class SideStageDetails : public Component {
public:
    static SideStageDetails& build(Widget& parent, Arcade& owner);

    void init(const Stage& stage, Side side);

private:
    void onCollectButtonPressed();
    void onArcadeRewardCollected(const std::string& text);
    void onArcadeRewardCollected400(const std::string& text);

    Arcade* arcade = nullptr;
    Image* icon = nullptr;
    Text* quantityText = nullptr;
    Widget* alreadyCollected = nullptr;
    Button* collectButton = nullptr;
    // Kept from `init`, so that a press can name the prize without holding on to the `Stage` it
    // was given.
    int zoneNumber = 0, stageNumber = 0;
    Side rewardDirection = Side::Top;
};

} // namespace qorva
