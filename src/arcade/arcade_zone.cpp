/*
 * Fills a zone's card from its record and shows it as open or locked by the player's stars.
 */
#include "arcade/arcade_zone.h"

namespace qorva {

void ArcadeZone::init(const Zone& zone, Sprite picture, int totalStarsAchieved) {
    const bool open = totalStarsAchieved >= zone.zoneStarsRequired;
    zoneNumber = zone.zoneNumber;
    zoneName->setText(zone.zoneName);
    zoneImage->sprite = std::move(picture);
    mainPanel->alpha = open ? 1 : 0.5f;
    lockPanel->setActive(!open);
    starCountContainer->setActive(open);
    starCount->setText(fmt::format("{} / {}", zone.zoneStarsAchieved, zone.zoneStarsTotal));
    // A zone with a total of 0 divides by 1, so the bar gets 0 and not NaN.
    starBar->setValue(float(zone.zoneStarsAchieved) / float(std::max(zone.zoneStarsTotal, 1)));
    lockedText->setText(fmt::format("{} Total Stars Required To Unlock Zone", zone.zoneStarsRequired));
}

} // namespace qorva
