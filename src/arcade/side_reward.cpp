/*
 * Reads a stage's side prize and draws its state on the path, either at once through `setPrize` or
 * as a fade when the state changes during play.
 */
#include "arcade/side_reward.h"

#include "engine/scene/tween.h"

namespace qorva {
namespace {

constexpr float SIDE_FADE_SECONDS = 0.5f;
// A prize just ticked off rests at 0.3 until `setPrize` draws it again at 0.5.
constexpr float COLLECTED_OPACITY = 0.5f, JUST_COLLECTED_OPACITY = 0.3f;

} // namespace

SideReward SideReward::of(const Stage& stage, Side side) {
    if (side == Side::Top)
        return {stage.rewardTopType, stage.rewardTopValue, stage.rewardTopCollected != 0};
    return {stage.rewardBottomType, stage.rewardBottomValue, stage.rewardBottomCollected != 0};
}

void SideStage::setPrize(const SideReward& reward, bool reached) const {
    root->setActive(reward.exists());
    if (!reward.exists())
        return;
    showType(reward);
    colored->widget().alpha = reached ? 1 : 0;
    // The line is dark only while the prize can be collected: reached and not yet taken.
    path->alpha = reached && !reward.collected ? darkLine : lightLine;
    stage->alpha = reward.collected ? COLLECTED_OPACITY : 1;
    checkmark->alpha = reward.collected ? 1 : 0;
}

Routine SideStage::ActivateSideStage() const {
    // The tween keeps `this`, so the side stage must stay at its address until the fade ends.
    return tween(SIDE_FADE_SECONDS, [this](float t) {
        colored->widget().alpha = t;
        path->alpha = blend(lightLine, darkLine, t);
    });
}

Routine SideStage::DeactivateSideStage() const {
    return tween(SIDE_FADE_SECONDS, [this](float t) {
        stage->alpha = blend(1.f, JUST_COLLECTED_OPACITY, t);
        checkmark->alpha = t;
        path->alpha = blend(darkLine, lightLine, t);
    });
}

} // namespace qorva
