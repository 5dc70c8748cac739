/*
 * Keeps one ability's price and cooldown and redraws them as they change, while a press is left to
 * the shards panel.
 */
#include "battle/hud/arcane_shard_button.h"

#include "battle/hud/info_panel_arcane_shards.h"
#include "battle/numbers.h"

namespace qorva {

void ArcaneShardButton::raiseCost(int amount) {
    record.cost = wholePart(double(record.cost) + amount);
    costText->setText(std::to_string(record.cost));
}

void ArcaneShardButton::startCooldown(float duration) {
    remainingCooldownTime = initialCooldownDuration = duration;
    // Advancing by nothing draws the full cooldown at once.
    advanceCooldown(0);
}

void ArcaneShardButton::advanceCooldown(float elapsed) {
    if (!isCooldownActive())
        return;
    // May drop below zero, which ends the cooldown and empties both displays. Until then seconds
    // round up, so 0.2 left still reads 1.
    remainingCooldownTime -= elapsed;
    cooldownImage->fillAmount = cooldownShare();
    cooldownText->setText(isCooldownActive() ? std::to_string(roundedUp(remainingCooldownTime)) : "");
}

void ArcaneShardButton::onTouchDown() {
    battle.infoPanelArcaneShards->shardButtonPressed(*this);
    battle.play(GameAudio::BUTTON_PRESS);
}

} // namespace qorva
