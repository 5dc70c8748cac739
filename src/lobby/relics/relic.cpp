/*
 * Shows a relic, or the kind of empty place that stands for none. Set isAvailable, isLocked and
 * lockedLevel before init, which reads them.
 */
#include "lobby/relics/relic.h"

#include "art/models.h"

namespace qorva {

Sprite relicIcon(int type) { return kit::icon(fmt::format("relic_{}", type)); }

void Relic::init(const UserRelicData& shown) {
    relic = shown;
    updateBackground();
    // Hidden on each init, so showTowerIcon has to be called afterwards.
    towerIconsContainer->setActive(false);
    if (!holdsRelic())
        return;
    // Level 1 takes entry 0; a level above the table makes at() throw.
    background->setColor(RelicLevelColors.at(size_t(relic.level - 1)));
    icon->sprite = relicIcon(relic.type);
    levelText->setText(std::to_string(relic.level));
}

void Relic::updateBackground() {
    // Exactly one of the four is active: a relic comes before an open slot, and an open slot
    // before a locked one.
    background->setActive(holdsRelic());
    slotAvailable->setActive(!holdsRelic() && isAvailable);
    slotLocked->setActive(!holdsRelic() && !isAvailable && isLocked);
    empty->setActive(!holdsRelic() && !isAvailable && !isLocked);
    slotLockedText->setText(fmt::format("Lvl {}", lockedLevel));
}

void Relic::showTowerIcon() {
    const bool applied = relic.assignedToTower != Towers::NONE;
    towerIconsContainer->setActive(applied);
    if (applied)
        towerIcon->sprite = towerPortrait(relic.assignedToTower);
}

void Relic::setTapAction(kit::Action action) {
    // Read before the move below, which may leave the action empty.
    widget().takesTouches = bool(action);
    relicButton->onClick = std::move(action);
}

} // namespace qorva
