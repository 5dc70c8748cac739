/*
 * Runs the relic cards and gold packs that a player can buy. Each player's cards are rows in
 * shop_cards, and the handlers that show or sell cards first call renewCardsIfDue, which redraws
 * them all once their time has come. A purchase pays, redraws the card at the bought position and
 * only then hands over the relic.
 */
#include "core/records/progression.h"
#include "core/records/wire.h"
#include "server/routes.h"
#include "server/rules/belongings.h"
#include "server/rules/wallet.h"

namespace qorva::server {
namespace {

/// The game asks for new cards when its countdown shows no whole second, which is a little before the time.
constexpr std::chrono::seconds EARLY_RENEWAL{5};

// Both ends can come up: for 1 to 3 the remainder by 3 is 0, 1 or 2, added to 1. The highest must
// not be below the lowest, since one less would make the divisor zero.
int roll(Call& call, int lowest, int highest) { return lowest + int(call.random() % uint64_t(highest - lowest + 1)); }

void drawCard(Call& call, int position, const ShopCardRule& rule) {
    const ShopRules& shop = call.content.shop;
    const int type = roll(call, 0, RelicType::COUNT - 1), level = roll(call, rule.minLevel, rule.maxLevel);
    int price = 0, sale = 0;
    if (rule.currency != ShopCardRule::FREE) {
        // Every currency but gold and free is priced from the gem list. Level 1 is at index 0.
        price = (rule.currency == ShopCardRule::GOLD ? shop.goldPrices : shop.gemPrices).at(size_t(level - 1));
        sale = shop.salePercents.at(size_t(roll(call, 0, int(shop.salePercents.size()) - 1)));
    }
    // REPLACE removes a row that clashes on a unique key before it inserts the new one.
    call.db.run("REPLACE INTO shop_cards (player, position, type, level, price, currency, sale_percent) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)",
                call.player, position, type, level, price, rule.currency, sale);
}

/// Returns when the cards now on offer will go.
Time renewCardsIfDue(Call& call) {
    const ShopRules& shop = call.content.shop;
    const Time due = call.db.find<Time>("SELECT shop_renews_at FROM players WHERE id = ?", call.player).value();
    const Time now = call.now + EARLY_RENEWAL;
    if (now < due)
        return due;

    for (size_t position = 0; position < shop.cards.size(); ++position)
        drawCard(call, int(position), shop.cards[position]);
    // Rounds down to a whole period and adds one. With a period of 3600 s, a request at 7197
    // counts as 7202, so the next renewal is 7202 - 2 + 3600 = 10800. Without the early seconds in
    // the sum it would be 7200 again, and the cards would be redrawn on the next request.
    const Time next = now - now.time_since_epoch() % shop.renewsEvery + shop.renewsEvery;
    call.db.run("UPDATE players SET shop_renews_at = ? WHERE id = ?", next, call.player);
    return next;
}

// The order by position matters: purchaseRelic uses a position as an index into this list.
std::vector<ShopRelic> cardsOnOffer(Call& call) {
    std::vector<ShopRelic> cards;
    for (const auto& [id, position, type, level, price, currency, sale] :
         call.db.rows<int, int, int, int, int, int, int>(
             "SELECT id, position, type, level, price, currency, sale_percent FROM shop_cards "
             "WHERE player = ? ORDER BY position",
             call.player)) {
        const BaseRelicData& base = call.content.relics.at(size_t(type));
        cards.push_back({id, type, level, price, currency, base.description, base.upgradeValues.at(size_t(level - 1)),
                         position, sale});
    }
    return cards;
}

/// The form repeats what the player was shown. It must be well formed, but the server goes by its own figures.
void checkShownFigures(const Call& call, std::initializer_list<const char*> fields) {
    for (const char* field : fields)
        call.fields.number(field);
}

ShopRefreshResponse refreshShopRelics(Call& call) {
    const Time next = renewCardsIfDue(call);
    return {{}, formatWireTime(call.now), formatWireTime(next), cardsOnOffer(call)};
}

AllShopData getShopData(Call& call) {
    const ShopRefreshResponse offer = refreshShopRelics(call);
    AllShopData reply{{}, call.content.shop.packs};
    reply.shopData.shopRelics = offer.shopRelics;
    reply.shopData.shopRefreshesAt = offer.shopRefreshesAt;
    reply.shopData.currentTime = offer.currentTime;
    return reply;
}

PurchasedRelicResponse purchaseRelic(Call& call) {
    checkShownFigures(call, {"type", "level", "price", "priceCurrency"});
    // Renewing comes first, so that the id is looked up among the cards that are on offer at this
    // moment.
    renewCardsIfDue(call);
    const std::vector<ShopRelic> cards = cardsOnOffer(call);
    const auto card = std::ranges::find(cards, call.fields.number("relicId"), &ShopRelic::id);
    refuseUnless(card != cards.end(), "That relic is no longer on offer.");

    const int price = salePrice(card->price, card->salePercent);
    // At most one of the two amounts is above zero, and for a gift both are 0.
    const int gold = card->priceCurrency == ShopCardRule::GOLD ? price : 0;
    const int gems = card->priceCurrency == ShopCardRule::GEMS ? price : 0;
    payGold(call, gold);
    payGems(call, gems);

    const auto position = size_t(card->shopOrder);
    // This is a copy, so turning a taken gift into a gold card leaves the shared rules alone, and
    // the next renewal offers the gift again.
    ShopCardRule next = call.content.shop.cards.at(position);
    // A gift comes once with each renewal.
    if (next.currency == ShopCardRule::FREE)
        next.currency = ShopCardRule::GOLD;
    // The card found above belongs to the list read before this redraw, so it still describes the
    // relic that was bought.
    drawCard(call, card->shopOrder, next);
    return {{},
            gold,
            gems,
            giveRelic(call, card->type, card->level),
            call.content.relics.at(size_t(card->type)),
            cardsOnOffer(call).at(position)};
}

PurchasedGoldResponse purchaseGoldFromShop(Call& call) {
    checkShownFigures(call, {"goldAmount", "gemCost"});
    const ShopData& packs = call.content.shop.packs;
    // Packs are numbered from 1 in the form and from 0 in the lists, so pack 1 reads index 0.
    const auto pack = size_t(call.fields.number("purchaseGoldId", 1, int(packs.goldAmounts.size())) - 1);
    payGems(call, packs.goldPrices[pack]);
    award(call, {.gold = packs.goldAmounts[pack]});
    // The wallet is read after the payment, so the reply carries the gems that are left.
    return {{}, packs.goldAmounts[pack], walletOf(call).gems};
}

} // namespace

void addShopRoutes(Routes& routes) {
    routes.add("/shop/v1/getShopData", getShopData);
    routes.add("/shop/v1/refreshShopRelics", refreshShopRelics);
    routes.add("/shop/v1/purchaseRelic", purchaseRelic);
    routes.add("/shop/v1/purchaseGoldFromShop", purchaseGoldFromShop);
}

} // namespace qorva::server
