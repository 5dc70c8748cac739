/*
 * Works out what an offer costs, tests it against the player's gold or gems, and writes it on a
 * tag.
 */
#include "lobby/shop/price_tag.h"

#include "core/data_manager.h"
#include "core/records/progression.h"

namespace qorva {

Price Price::of(const ShopRelic& offer) {
    // 0 means free, whatever price is set; 1 is gold and other values are taken as gems.
    if (offer.priceCurrency == 0)
        return {};
    return {offer.priceCurrency == 1 ? Currency::Gold : Currency::Gems, salePrice(offer.price, offer.salePercent)};
}

bool Price::isAffordable() const {
    return currency == Currency::Free || amount <= (currency == Currency::Gold ? dataStore().gold : dataStore().gems);
}

void PriceTag::show(const Price& price) const {
    const bool free = price.currency == Price::Currency::Free;
    // A free price still gets a gems sprite below, but its icon is hidden.
    icon->setActive(!free);
    icon->sprite = kit::icon(price.currency == Price::Currency::Gold ? "gold" : "gems");
    costText->setText(free ? "FREE" : std::to_string(price.amount));
}

} // namespace qorva
