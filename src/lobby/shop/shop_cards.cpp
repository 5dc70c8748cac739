/*
 * Fills cards that already exist, while their build functions make the widgets and must have run
 * first. A relic offer and a gold pack share one way of showing deals.
 */
#include "lobby/shop/shop_cards.h"

namespace qorva {
namespace {

/// An empty text hides the label it stands on.
void setDealLabel(Text& field, const std::string& text) {
    field.setText(text);
    // The parent is switched rather than the text, so whatever frames the label goes with it.
    field.object().parent()->setActive(!text.empty());
}

} // namespace

Sprite goldPackPicture(int num) { return kit::icon(fmt::format("gold_pack_{}", num)); }

void showOffer(const RelicDetails& details, const ShopRelic& offer) {
    details.show({offer.id, offer.level, offer.type, Towers::NONE, NO_RELIC.towerPosition}, offer.upgradeValue,
                 offer.description);
}

void RelicOfferCard::setRelicCardDetails(const ShopRelic& offer) const {
    showOffer(details, offer);
    cost.show(Price::of(offer));
    // At 25 percent the badge reads "25% Off" and the list price appears, and at 0 both are
    // hidden.
    const bool onSale = offer.salePercent >= 1;
    setDealLabel(*dealLabel, onSale ? fmt::format("{}% Off", offer.salePercent) : "");
    setDealLabel(*listPrice, onSale ? std::to_string(offer.price) : "");
}

void GoldPackCard::show(int gold, int gems, const std::string& deal) const {
    amountText->setText(std::to_string(gold));
    cost.show({Price::Currency::Gems, gems});
    setDealLabel(*dealLabel, deal);
}

} // namespace qorva
