#pragma once

#include "battle/battle_scene.h"
#include "engine/ui/text.h"

namespace qorva {

/// One ability on offer, with its price and its cooldown.
class ArcaneShardButton : public BattlePart {
public:
    static ArcaneShardButton& build(Widget& container, BattleScene& battle, const ArcaneShards& ability);
    ArcaneShardButton(BattleScene& scene, ArcaneShards ability) : BattlePart(scene), record(std::move(ability)) {}

    const ArcaneShards& arcaneShard() const { return record; }
    void raiseCost(int amount);
    void showSelected(bool selected) { glow->setActive(selected); }

    void startCooldown(float duration);
    /// Driven by the panel, since the button is inactive while that is closed.
    void advanceCooldown(float elapsed);
    bool isCooldownActive() const { return remainingCooldownTime > 0; }
    float cooldownShare() const { return isCooldownActive() ? remainingCooldownTime / initialCooldownDuration : 0; }

private:
    void onTouchDown();

    ArcaneShards record;
    Widget* glow = nullptr;
    Text *costText = nullptr, *cooldownText = nullptr;
    Image* cooldownImage = nullptr;
    float remainingCooldownTime = 0, initialCooldownDuration = 0;
};

} // namespace qorva
