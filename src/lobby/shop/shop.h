#pragma once

#include "lobby/shop/shop_cards.h"
#include "lobby/timing.h"

namespace qorva {

class ConfirmPurchase;
class MainLobby;

/// Relics for gold, gems or nothing, renewed on the server's clock, and gold for gems.
class Shop : public Component {
public:
    static constexpr int RELIC_OFFERS = 6, GOLD_PACKS = 5;

    static Shop& build(Widget& parent, MainLobby& lobby);

    /// `section` is "gold", "gems", or anything else for the relics.
    void show(const std::string& section);
    int numShopItemsAnimating() const;

private:
    enum class ItemType { Relic, GoldPack };

    void layOutRelics(Widget& strip);
    void layOutGoldPacks(Widget& strip);

    void onShopDataLoaded(const std::string& body);
    void onShopData400();
    void jumpToSection();
    bool takeOffers(const std::vector<ShopRelic>& offers, const std::string& refreshesAt, const std::string& now);

    void onUpdate() override;
    void updateShopRefreshTimer();
    void onRefreshShopRelics(const std::string& body);
    void onRefreshShopRelics400();

    void onClickPurchaseRelic(int num);
    void onClickPurchaseGoldPack(int num);
    void onConfirmPurchaseClosed();
    void hideDialog();
    Price purchasePrice() const;
    void onPurchaseConfirmButtonPressed();
    void setPurchasePending(bool pending);
    void onPurchasedRelic(const std::string& body);
    void addToOwnedRelics(const UserRelicData& relic);
    void replaceOffer(const ShopRelic& next);
    void onPurchasedGold(const std::string& body);
    void onPurchase400();
    Routine HidePurchasedRelic(size_t position);

    MainLobby* mainLobby = nullptr;
    Widget* loadingIcon = nullptr;
    ShopData shopData;
    std::string jumpTo;
    TimedCache cache{std::chrono::seconds{180}};
    Countdown shopRefreshAt;
    SecondTicker ticker;
    bool refreshRequested = false;
    ItemType purchaseItemType = ItemType::Relic;
    /// The card or pack in the dialog, from 1.
    int purchaseItemId = 1;

    ScrollView* content = nullptr;
    /// Where the gold counter's "+" leads.
    Widget* goldSection = nullptr;
    Text* refreshHeader = nullptr;
    std::vector<RelicOfferCard> relicCards;
    std::vector<GoldPackCard> goldPacks;
    ConfirmPurchase* confirmPurchase = nullptr;
};

} // namespace qorva
