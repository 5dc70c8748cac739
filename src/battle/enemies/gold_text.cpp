/*
 * Floats a dead enemy's gold upwards for a second, then hands the object back to its pool.
 */
#include "battle/enemies/gold_text.h"

#include "art/theme.h"
#include "battle/camera_rig.h"
#include "core/pool_manager.h"
#include "engine/scene/tween.h"

namespace qorva {
namespace {

constexpr float TOWARDS_CAMERA = 1.2f, RISE_SECONDS = 1, FADE_SHARE = 0.25f;

} // namespace

GoldText& GoldText::build(Object& parent, BattleScene& battle) {
    Object& root = parent.addChild("GoldText");
    auto& text = root.add<GoldText>(battle);
    text.textMesh = &root.add<WorldText>("", theme::TITLE.sized(68).colored(theme::TEXT_GOLD));
    return text;
}

void GoldText::animate(Vec3 pos, int gold) {
    textMesh->setText(fmt::format("+{}", gold));
    // Starting nearer the camera brings the figure in front of whatever stands at the given
    // position.
    start(AnimateGoldText(pos + TOWARDS_CAMERA * glm::normalize(battle.cameraRig->object().position - pos)));
}

Routine GoldText::AnimateGoldText(Vec3 from) {
    co_await tween(RISE_SECONDS, [&](float t) {
        object().position = from + Vec3{0, 0, t};
        // Stays opaque for the first three quarters, then fades: at 0.9 the alpha is 0.1 / 0.25 =
        // 0.4.
        textMesh->alpha = clamp01((1 - t) / FADE_SHARE);
    });
    battle.poolManager->returnObject(object());
}

} // namespace qorva
