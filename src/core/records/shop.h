/*
 * Records of the shop's gold offers and relic cards, and the replies to buying and refreshing.
 * ShopData is nested under its own key in AllShopData, while ShopRefreshResponse holds the relic
 * cards and times directly.
 */
#pragma once

#include "core/records/relics.h"

namespace qorva {

struct ShopRelic {
    int id = 0, type = 0, level = 0, price = 0;
    /// 0 free, 1 gold, anything else gems.
    int priceCurrency = 0;
    std::string description = {};
    float upgradeValue = 0;
    // salePrice takes such a percent off a price and rounds the discount down: 250 at 15 percent
    // is 213.
    int shopOrder = 0, salePercent = 0;
    /// Set by the client.
    bool isAnimatingOut = false;
    // isAnimatingOut stays off this list, so it is never sent, and a relic just read starts with
    // it false.
    QORVA_FIELDS(id, type, level, price, priceCurrency, description, upgradeValue, shopOrder, salePercent)
};

struct ShopData {
    std::vector<int> goldAmounts = {}, goldPrices = {};
    std::vector<std::string> goldDeals = {};
    std::vector<ShopRelic> shopRelics = {};
    std::string shopRefreshesAt = {}, currentTime = {};
    QORVA_FIELDS(goldAmounts, goldPrices, goldDeals, shopRelics, shopRefreshesAt, currentTime)
};

struct AllShopData : Reply {
    ShopData shopData = {};
    QORVA_FIELDS(shopData)
};

struct PurchasedRelicResponse : Reply {
    int goldCost = 0, gemCost = 0;
    UserRelicData userRelicData = {};
    BaseRelicData baseRelicData = {};
    ShopRelic newShopRelic = {};
    QORVA_FIELDS(goldCost, gemCost, userRelicData, baseRelicData, newShopRelic)
};

struct ShopRefreshResponse : Reply {
    std::string currentTime = {}, shopRefreshesAt = {};
    std::vector<ShopRelic> shopRelics = {};
    QORVA_FIELDS(currentTime, shopRefreshesAt, shopRelics)
};

struct PurchasedGoldResponse : Reply {
    int numGoldBought = 0, updatedGems = 0;
    QORVA_FIELDS(numGoldBought, updatedGems)
};

} // namespace qorva
