/*
 * Shows one side prize and asks the server for it on a tap. The stage is marked as collected only
 * after a successful reply, which also sets off the prize's flight and the fade on the path.
 */
#include "arcade/side_stage_details.h"

#include "arcade/side_reward.h"

namespace qorva {

void SideStageDetails::init(const Stage& stage, Side side) {
    const SideReward reward = SideReward::of(stage, side);
    zoneNumber = stage.zoneNumber;
    stageNumber = stage.stageNumber;
    rewardDirection = side;
    icon->sprite = reward.picture();
    quantityText->setText(std::to_string(reward.value));
    // Undoes the lock from an earlier press, as the panel is reused for each prize.
    collectButton->setInteractable(true);
    collectButton->setActive(!reward.collected);
    alreadyCollected->setActive(reward.collected);
}

void SideStageDetails::onCollectButtonPressed() {
    collectButton->setInteractable(false);
    arcade->mainLobby->click();
    arcade->setWaiting(true);
    arcade->mainLobby->serverComm->collectArcadeReward(
        zoneNumber, stageNumber, rewardDirection == Side::Top ? "top" : "bottom",
        handler(&SideStageDetails::onArcadeRewardCollected), handler(&SideStageDetails::onArcadeRewardCollected400));
}

void SideStageDetails::onArcadeRewardCollected(const std::string& text) {
    const auto reply = readReply<ArcadeRewardResponse>(text);
    arcade->setWaiting(false);
    if (reply.succeeded()) {
        arcade->flyIn(reply.goldAwarded, reply.goldenTicketsAwarded, reply.gemsAwarded);
        // With no stage found, the prize still flies in and only the marking is skipped.
        if (Stage* stage = arcade->findStage(reply.stageNumber)) {
            (rewardDirection == Side::Top ? stage->rewardTopCollected : stage->rewardBottomCollected) = 1;
            arcade->deactivateSideStage(reply.stageNumber, rewardDirection);
        }
    } else {
        onArcadeRewardCollected400(reply.errorMessage);
    }
    arcade->onStageDetailsClosed();
}

void SideStageDetails::onArcadeRewardCollected400(const std::string& text) {
    // Needed when the request itself fails; after a refused reply the waiting state has already
    // been cleared.
    arcade->setWaiting(false);
    arcade->mainLobby->showNotice("Error", text.empty() ? UNABLE_TO_CONNECT : text, "OK");
}

} // namespace qorva
