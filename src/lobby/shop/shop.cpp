/*
 * Runs the shop page: loads the offers, counts down to the next relics and carries a purchase from
 * click to reply. A click records the item's type and its number, which purchasePrice and the
 * confirm handler read back later. Full loads and timed refreshes both pass through takeOffers,
 * while a bought relic is swapped singly by replaceOffer. Prices and requests are read from
 * shopData, so it has to change together with the cards.
 */
#include "lobby/shop/shop.h"

#include "lobby/main_lobby.h"
#include "lobby/player_bar/currency_animator.h"
#include "lobby/player_bar/user_info.h"
#include "lobby/relics/card_motion.h"
#include "lobby/relics/relics.h"
#include "lobby/shop/confirm_purchase.h"

namespace qorva {
namespace {

bool offerFits(const ShopRelic& offer) { return isKnownRelic(offer.type, offer.level); }

// A longer list passes, but a shorter one would let the unchecked indexing in onShopDataLoaded run
// past its end.
bool packsFit(const ShopData& data) {
    return std::ssize(data.goldAmounts) >= Shop::GOLD_PACKS && std::ssize(data.goldPrices) >= Shop::GOLD_PACKS &&
           std::ssize(data.goldDeals) >= Shop::GOLD_PACKS;
}

} // namespace

void Shop::show(const std::string& section) {
    // Kept in a member because, with a stale cache, the jump has to wait for the reply.
    jumpTo = section;
    if (!cache.isStale()) {
        jumpToSection();
        return;
    }
    content->setActive(false);
    loadingIcon->setActive(true);
    mainLobby->serverComm->getShopData(handler(&Shop::onShopDataLoaded), handler(&Shop::onShopData400));
}

int Shop::numShopItemsAnimating() const {
    // A swap counts as running from the start of the shrink until the new card has settled.
    return int(std::ranges::count_if(relicCards, [](const RelicOfferCard& card) { return card.swap.running(); }));
}

void Shop::onShopDataLoaded(const std::string& body) {
    const auto reply = readReply<AllShopData>(body);
    const ShopData& data = reply.shopData;
    // takeOffers stands last because it changes the cards, which must not happen if an earlier
    // test fails. A refused reply leaves the cache unmarked, so the next show() asks again.
    if (!reply.succeeded() || !packsFit(data) || !takeOffers(data.shopRelics, data.shopRefreshesAt, data.currentTime)) {
        onShopData400();
        return;
    }
    shopData = data;
    for (size_t pack = 0; pack < goldPacks.size(); ++pack)
        goldPacks[pack].show(data.goldAmounts[pack], data.goldPrices[pack], data.goldDeals[pack]);
    cache.markLoaded();
    refreshRequested = false;
    ticker.tickNextFrame();
    loadingIcon->setActive(false);
    content->setActive(true);
    jumpToSection();
}

void Shop::onShopData400() {
    loadingIcon->setActive(false);
    mainLobby->showFailure(*this, "Unable to load the shop data", [this] { mainLobby->onShopCloseButtonPressed(); });
}

void Shop::jumpToSection() {
    if (jumpTo == "gold")
        content->centreOn(*goldSection);
    else
        content->setPosition(jumpTo == "gems" ? 1 : 0);
}

bool Shop::takeOffers(const std::vector<ShopRelic>& offers, const std::string& refreshesAt, const std::string& now) {
    // Both tests come before the first change, so a refusal keeps the old offers and countdown.
    if (std::ssize(offers) < RELIC_OFFERS || !std::ranges::all_of(offers, offerFits))
        return false;
    shopData.shopRelics = offers;
    for (size_t position = 0; position < relicCards.size(); ++position)
        relicCards[position].setRelicCardDetails(offers[position]);
    // Passes the server's own current time along with the deadline, rather than a time read from
    // the device.
    shopRefreshAt.set(now, refreshesAt);
    // Asked a moment early, the server sends the old offer again and must be asked once more.
    if (shopRefreshAt.left().count() > 0)
        refreshRequested = false;
    return true;
}

void Shop::onUpdate() {
    // While a load hides the content, the ticker isn't asked either, so no refresh goes out beside
    // the load.
    if (content->isActive() && ticker.tick())
        updateShopRefreshTimer();
}

void Shop::updateShopRefreshTimer() {
    const auto timeLeft = shopRefreshAt.text();
    refreshHeader->setText(timeLeft.value_or("loading..."));
    // The exchange runs once the time is up and hands back the old flag while setting it. The
    // first tick past the deadline sends a request; later ones find true and send none, until
    // takeOffers or a full load clears the flag.
    if (!timeLeft && !std::exchange(refreshRequested, true))
        mainLobby->serverComm->refreshShopRelics(handler(&Shop::onRefreshShopRelics),
                                                 handler(&Shop::onRefreshShopRelics400));
}

void Shop::onRefreshShopRelics(const std::string& body) {
    const auto reply = readReply<ShopRefreshResponse>(body);
    if (!reply.succeeded())
        mainLobby->showNotice("Oh no :(", reply.errorMessage);
    else if (!takeOffers(reply.shopRelics, reply.shopRefreshesAt, reply.currentTime))
        onRefreshShopRelics400();
    // The dialog may be showing an offer that has just gone.
    after(0, [this] { hideDialog(); });
}

void Shop::onRefreshShopRelics400() { mainLobby->showNotice("Oh No :(", "Request to refresh store relics failed"); }

void Shop::onClickPurchaseRelic(int num) {
    // Numbers count from 1, so card 1 is position 0. A 0 would wrap to the largest size_t and make
    // at() throw.
    const auto position = size_t(num - 1);
    // A shrinking card still shows the bought relic while shopData already holds the next one, so
    // a click now would offer something other than what is seen.
    if (relicCards.at(position).isAnimatingOut)
        return;
    mainLobby->click();
    purchaseItemType = ItemType::Relic;
    purchaseItemId = num;
    confirmPurchase->showRelicDetails(shopData.shopRelics.at(position));
}

void Shop::onClickPurchaseGoldPack(int num) {
    mainLobby->click();
    // The type and number must be set before purchasePrice() is called below, since it reads both.
    purchaseItemType = ItemType::GoldPack;
    purchaseItemId = num;
    confirmPurchase->showGoldPack(num, shopData.goldAmounts.at(size_t(num - 1)), purchasePrice());
}

void Shop::onConfirmPurchaseClosed() {
    mainLobby->click();
    hideDialog();
}

void Shop::hideDialog() { confirmPurchase->setActive(false); }

Price Shop::purchasePrice() const {
    const auto item = size_t(purchaseItemId - 1);
    // A relic may cost gold, gems or nothing, with its sale taken off; a gold pack is paid in
    // gems.
    return purchaseItemType == ItemType::Relic ? Price::of(shopData.shopRelics.at(item))
                                               : Price{Price::Currency::Gems, shopData.goldPrices.at(item)};
}

void Shop::onPurchaseConfirmButtonPressed() {
    if (dataStore().numCurrenciesAnimating > 0)
        return;
    mainLobby->click();
    const Price price = purchasePrice();
    // Tested before anything is locked or sent, so the dialog stays usable behind the notice.
    if (!price.isAffordable()) {
        mainLobby->showNotice("Oh no :(", price.currency == Price::Currency::Gold ? "You do not have enough gold"
                                                                                  : "You do not have enough gems");
        return;
    }
    setPurchasePending(true);
    const auto item = size_t(purchaseItemId - 1);
    if (purchaseItemType == ItemType::GoldPack) {
        mainLobby->serverComm->purchaseGoldFromShop(purchaseItemId, shopData.goldAmounts.at(item), price.amount,
                                                    handler(&Shop::onPurchasedGold), handler(&Shop::onPurchase400));
        return;
    }
    const ShopRelic& offer = shopData.shopRelics.at(item);
    mainLobby->serverComm->purchaseRelic(offer.id, offer.type, offer.level, offer.price, offer.priceCurrency,
                                         handler(&Shop::onPurchasedRelic), handler(&Shop::onPurchase400));
}

void Shop::setPurchasePending(bool pending) {
    confirmPurchase->setPending(pending);
    for (const GoldPackCard& pack : goldPacks)
        pack.button->setInteractable(!pending);
}

void Shop::onPurchasedRelic(const std::string& body) {
    // Unlocks before the reply is read, so a refusal also leaves working buttons in the dialog,
    // which stays open.
    setPurchasePending(false);
    const auto reply = readReply<PurchasedRelicResponse>(body);
    if (!reply.succeeded()) {
        mainLobby->showNotice("Oh no :(", reply.errorMessage);
        return;
    }
    // The cost goes in negated with true, whereas onPurchasedGold passes the updated amount of
    // gems with false. A free relic has neither cost and moves no counter.
    if (reply.goldCost > 0)
        mainLobby->userInfo->updateGoldWithAnimation(-reply.goldCost, true);
    else if (reply.gemCost > 0)
        mainLobby->userInfo->updateGemsWithAnimation(-reply.gemCost, true);
    mainLobby->audioManager->Play(LobbyAudio::BUY_RELIC);
    addToOwnedRelics(reply.userRelicData);
    hideDialog();

    const ShopRelic& next = reply.newShopRelic;
    // Tested before the order is used as an index. The relic is already owned by now, so a bad
    // replacement drops the shop data for a new load and leaves the purchase standing.
    if (next.shopOrder < 0 || next.shopOrder >= RELIC_OFFERS || !offerFits(next)) {
        logLine("Shop : Unable to locate shop order location");
        cache.invalidate();
        onShopData400();
        return;
    }
    replaceOffer(next);
}

void Shop::replaceOffer(const ShopRelic& next) {
    const auto position = size_t(next.shopOrder);
    RelicOfferCard& card = relicCards.at(position);
    // Stored before the animation starts, because HidePurchasedRelic reads the offer from here
    // after the shrink.
    shopData.shopRelics.at(position) = next;
    card.swap.stop();
    // With the shop closed there is nothing to animate, so the card changes at once.
    if (isActive())
        card.swap = start(HidePurchasedRelic(position));
    else
        card.setRelicCardDetails(next);
}

void Shop::addToOwnedRelics(const UserRelicData& relic) {
    if (relicFits(relic, dataStore().allTowerAndRelicData)) {
        ownedRelics().push_back(relic);
        mainLobby->relics->addPurchasedRelic(relic);
    } else {
        // Nothing loaded so far can describe it, so it comes with the next load.
        dataStore().allTowerAndRelicDataLoaded = false;
    }
}

void Shop::onPurchasedGold(const std::string& body) {
    // As with relics, the buttons come back before the outcome is known, and a refusal keeps the
    // dialog open.
    setPurchasePending(false);
    const auto reply = readReply<PurchasedGoldResponse>(body);
    if (!reply.succeeded()) {
        mainLobby->showNotice("Oh no :(", reply.errorMessage);
        return;
    }
    mainLobby->currencyAnimator->animate(CurrencyAnimator::CurrencyType::GoldCoin, reply.numGoldBought);
    mainLobby->audioManager->Play(LobbyAudio::BUY_COINS_GEMS);
    mainLobby->userInfo->updateGemsWithAnimation(reply.updatedGems, false);
    hideDialog();
}

void Shop::onPurchase400() {
    // Unlike a refusal, a failed request closes the dialog, after unlocking it for its next use.
    setPurchasePending(false);
    hideDialog();
    mainLobby->showNotice("Oh No :(", "Failed to purchase item");
}

Routine Shop::HidePurchasedRelic(size_t position) {
    constexpr float OVERSHOOT = 1.1f, SETTLE_SECONDS = 1.f / 3;
    RelicOfferCard& card = relicCards[position];
    Vec3& scale = card.container->scale;
    card.isAnimatingOut = true;
    co_await ShrinkAway(card.container);
    // The offer is read after the shrink, not at the start, so one that arrived in the meantime is
    // the one shown. The card accepts clicks again once picture and data agree.
    card.setRelicCardDetails(shopData.shopRelics[position]);
    card.isAnimatingOut = false;
    // Grows from 0 to 1.1 times the size, then settles back to 1.
    co_await tween(CARD_MOTION_SECONDS, [&scale](float t) { scale = Vec3{OVERSHOOT, OVERSHOOT, 1} * t; });
    // Blends from the scale of the moment, not from a fixed 1.1, so the steps build on each other
    // and the card settles quickly at first.
    co_await tween(SETTLE_SECONDS, [&scale](float t) { scale = blend(scale, Vec3{1}, t); });
    scale = Vec3{1};
}

} // namespace qorva
