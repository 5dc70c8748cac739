/*
 * Fills a relic's card and its two texts; the short form looks up bonus and description and passes
 * them to the long one.
 */
#include "lobby/relics/relic_details.h"

#include "core/helper.h"

namespace qorva {

void RelicDetails::show(const UserRelicData& relic) const {
    show(relic, relicBonus(relic), baseRelic(relic.type).description);
}

void RelicDetails::show(const UserRelicData& relic, float bonus, const std::string& text) const {
    card->init(relic);
    upgradeText->setText(Helper::getRelicUpgradeDesc(bonus));
    description->setText(text);
}

} // namespace qorva
