/*
 * Declares the stage panel and the small reward tile it uses four times. Both are built first and
 * filled later, so their pointers are null until `build` has run.
 */
#pragma once

#include "arcade/arcade.h"
#include "lobby/row_parts.h"

namespace qorva {

/// An icon with a quantity.
struct ArcadeReward {
    static ArcadeReward build(Widget& parent);
    // Const because it changes the widgets behind the pointers and not the pointers themselves.
    void init(int rewardType, int amount) const;

    Widget* root = nullptr;
    Image* icon = nullptr;
    Text* quantity = nullptr;
};

/// The panel that describes a stage and starts its battle.
class StageDetails : public Component {
public:
    static StageDetails& build(Widget& parent, Arcade& owner);

    void init(const Stage& shown);

private:
    void onPlayButtonPressed();
    void onArcadeTournDataLoaded(const std::string& text);
    void onArcadeTournData400();
    void showRefusal(const std::string& title, const std::string& message);

    Arcade* arcade = nullptr;
    Text* stageHeader = nullptr;
    Text* mapName = nullptr;
    Text* stageDescription = nullptr;
    MapPreview mapImage;
    std::array<Text*, 3> starGoalDescs{};
    // The index is the reward type that `StageDetails::init` passes on.
    std::array<ArcadeReward, 4> rewards;
    Widget* alreadyEarnedRewards = nullptr;
    Button* playButton = nullptr;
    Stage stage;
};

} // namespace qorva
