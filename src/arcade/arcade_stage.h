#pragma once

#include "arcade/side_reward.h"
#include "arcade/star_slot.h"

namespace qorva {

/// One stage on a zone's path.
class ArcadeStage : public Component {
public:
    static ArcadeStage& build(Widget& parent, Arcade& owner, int position);

    void init(const Stage& stage, int totalStages, bool isUnlocked);
    const SideStage& side(Side which) const { return which == Side::Top ? topStage : bottomStage; }

    /// The replay after a battle, given the stage before its new stars were added.
    Routine AnimateResults(Stage stage);
    Routine ActivateMiddleStage();

private:
    Arcade* arcade = nullptr;
    int stageNumber = 0;
    Text* stageNumberText = nullptr;
    Widget* middleBlueBG = nullptr;
    Widget* starContainer = nullptr;
    std::array<StarSlot, 3> stars;
    /// Beckons from the stage that is to be played next.
    Widget* invitation = nullptr;
    Widget* pathRight = nullptr;
    SideStage topStage, bottomStage;
};

} // namespace qorva
