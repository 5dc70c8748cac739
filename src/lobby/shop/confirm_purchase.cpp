/*
 * Fills the purchase dialog with either a relic or a gold pack, then shows it with the price. Both
 * ways end in show(), which picks the visible half.
 */
#include "lobby/shop/confirm_purchase.h"

namespace qorva {

void ConfirmPurchase::showRelicDetails(const ShopRelic& offer) {
    showOffer(relic, offer);
    show(*relicItem, Price::of(offer));
}

void ConfirmPurchase::showGoldPack(int num, int gold, const Price& price) {
    packPicture->sprite = goldPackPicture(num);
    amountText->setText(std::to_string(gold));
    show(*goldPack, price);
}

// Compares addresses, so item must be one of the two members; for another widget both halves would
// be hidden.
void ConfirmPurchase::show(const Widget& item, const Price& price) {
    relicItem->setActive(&item == relicItem);
    goldPack->setActive(&item == goldPack);
    cost.show(price);
    setActive(true);
}

void ConfirmPurchase::setPending(bool pending) {
    for (Button* button : buttons)
        button->setInteractable(!pending);
    spinner->setActive(pending);
}

} // namespace qorva
