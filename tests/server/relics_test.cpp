/*
 * Plays out the rules for relics, tower levels and the shop by posting the same forms a client
 * would, then reading the outcome back through other endpoints. A test sets its scene by writing
 * rows straight into the server's database, uses `ask` where a request must succeed and `refusal`
 * where the reason matters. Ann is the player under test, and Bob is the outsider who must not
 * reach what is hers. Balances are set just before a purchase, so that the sum left over proves
 * what was charged.
 */
#include "core/records/progression.h"
#include "core/records/wire.h"
#include "server/server_test.h"

namespace qorva::server {
namespace {

constexpr const char *APPLY = "/towers/v1/addRelicToTower", *COMBINE = "/relics/v1/combineRelics";
constexpr const char* BUY_RELIC = "/shop/v1/purchaseRelic";

struct RelicsAndShop : ServerTest {
    static TestForm slot(int tower, int position, int relic) {
        return {{"towerId", tower}, {"relicPos", position}, {"relicId", relic}};
    }

    /// With a claim that the card is a free one of the top level.
    static TestForm order(const ShopRelic& card) {
        return {{"relicId", card.id}, {"type", 0}, {"level", 15}, {"price", 0}, {"priceCurrency", 0}};
    }

    ShopData shop() { return ann.ask<AllShopData>("/shop/v1/getShopData").shopData; }
};

TEST_F(RelicsAndShop, DuplicatesOnATowerCountHalfAsMuchEach) {
    // Enough experience to open slots 0 to 2 of this tower; a new player is refused at position 1,
    // as the next test shows.
    db.run("INSERT INTO tower_exp VALUES (?, ?, 100000)", ann.id, Towers::RAPID_TOWER);
    int position = 0;
    for (const int level : {3, 5, 5})
        ann.ask(APPLY, slot(Towers::RAPID_TOWER, position++, ann.giveRelic(RelicType::CRIT_CHANCE, level)));
    // This one stays off the towers, so it must add nothing to the expected table.
    ann.giveRelic(RelicType::ATTACK_DAMAGE, 9);

    const auto entry = ann.ask<JoinTournamentResponse>("/game/v1/joinTournament", {{"tournId", 1}});
    const std::vector<float>& values = content.relics[RelicType::CRIT_CHANCE].upgradeValues;
    std::vector expected(Towers::COUNT, std::vector<float>(9));
    // The strongest counts in full and each further one half as much as the one before, whatever
    // the order of placing. Levels 5, 5 and 3 read indexes 4, 4 and 2, with weights 1, 1/2 and
    // 1/4.
    expected[Towers::RAPID_TOWER][RelicType::CRIT_CHANCE] = values[4] + values[4] / 2 + values[2] / 4;
    EXPECT_EQ(parseRelicRows(entry.relicUpgrades), expected);
    EXPECT_THAT(entry.gameUpgrades, SizeIs(14));
}

TEST_F(RelicsAndShop, ARelicNeedsItsOwnerAnOpenSlotAndAFittingTower) {
    const int first = ann.giveRelic(RelicType::ATTACK_DAMAGE, 1), second = ann.giveRelic(RelicType::ATTACK_SPEED, 1);
    EXPECT_THAT(bob.refusal(APPLY, slot(0, 0, first)), HasSubstr("not own"));
    EXPECT_THAT(bob.refusal("/relics/v1/sellRelic", {{"relicId", first}}), HasSubstr("not own"));
    EXPECT_THAT(ann.refusal(APPLY, slot(0, 1, first)), HasSubstr("open that slot"));
    EXPECT_THAT(ann.refusal(APPLY, slot(Towers::FROST_TOWER, 0, first)), HasSubstr("not fit"));
    EXPECT_THAT(ann.refusal(APPLY, slot(Towers::VOLCANO_TOWER, 0, first)), HasSubstr("no such tower"));

    // Reads the relics in the order they were given: `first`, then `second`. A tower of -1 means
    // that the relic is on none.
    const auto towers = [&] {
        const auto relics = ann.belongings().userRelicData;
        return std::pair{relics.at(0).assignedToTower, relics.at(1).assignedToTower};
    };
    ann.ask(APPLY, slot(0, 0, first));
    EXPECT_THAT(ann.refusal(APPLY, slot(1, 0, first)), HasSubstr("already"));
    // Placing into a taken slot succeeds and sends the earlier relic back to -1, whereas a placed
    // relic cannot itself move to another tower.
    ann.ask(APPLY, slot(0, 0, second));
    EXPECT_EQ(towers(), std::pair(-1, 0));
    ann.ask("/towers/v1/removeRelicFromTower", {{"relicId", second}});
    EXPECT_EQ(towers(), std::pair(-1, -1));
}

TEST_F(RelicsAndShop, TwoEqualRelicsMakeOneThatKeepsTheSlotAndSellsOnce) {
    const int spare = ann.giveRelic(0, 2), placed = ann.giveRelic(0, 2);
    ann.ask(APPLY, slot(Towers::CANNON_TOWER, 0, placed));
    // In turn: a relic with itself, unequal levels, unequal types, another player's relic, and two
    // already at level 15. The whole list is built before the first request, so Ann holds all six
    // of her relics throughout.
    for (const auto& [one, other] : {std::pair{spare, spare},
                                     {spare, ann.giveRelic(0, 3)},
                                     {spare, ann.giveRelic(1, 2)},
                                     {spare, bob.giveRelic(0, 2)},
                                     {ann.giveRelic(0, 15), ann.giveRelic(0, 15)}})
        EXPECT_NE(ann.refusal(COMBINE, {{"relic1Id", one}, {"relic2Id", other}}), "");
    EXPECT_EQ(ann.stats().totalRelics, 6) << "a refusal puts back what it had taken";

    const auto made = ann.ask<CombineRelicResponse>(COMBINE, {{"relic1Id", spare}, {"relic2Id", placed}});
    EXPECT_EQ(std::tuple(made.relicLevel, made.relicAssignedToTower, made.relicTowerPosition), std::tuple(3, 2, 0));
    // With the purse emptied, the gold read below is the sale price alone.
    ann.own(0, 0, 0);
    ann.ask("/relics/v1/sellRelic", {{"relicId", made.relicId}});
    EXPECT_NE(ann.refusal("/relics/v1/sellRelic", {{"relicId", made.relicId}}), "");
    // Level 3 is priced at index 2. Of the six relics, combining leaves five and the sale four.
    EXPECT_EQ(ann.details().gold, content.relics[0].sellPrices[2]);
    EXPECT_EQ(ann.stats().totalRelics, 4);
}

TEST_F(RelicsAndShop, ATowerLevelCostsItsMissingExperience) {
    const char* upgrade = "/towers/v1/upgradeTower";
    const TowerDetails& tower = content.towerDetails[0];
    // Only the missing part of the level is paid for. With a span of 50 and 2 gold a point, the 4
    // points already held bring the cost to 46 * 2 = 92.
    const int span = tower.expToLevel[1] - tower.expToLevel[0], cost = (span - 4) * tower.goldCostPerExp[1];
    const TestForm fair{{"towerId", 0}, {"costToUpgrade", cost}};
    db.run("INSERT INTO tower_exp VALUES (?, 0, ?)", ann.id, tower.expToLevel[0] + 4);
    ann.own(0, cost - 1, 0);
    EXPECT_THAT(ann.refusal(upgrade, fair), HasSubstr("enough gold"));
    ann.own(0, 100'000, 0);
    EXPECT_NE(ann.refusal(upgrade, with(fair, {{"costToUpgrade", 1}})), "");

    const auto reply = ann.ask<UpgradeTowerResponse>(upgrade, fair);
    // The first two figures describe the level just completed, while the tower's total has already
    // moved to the start of the next.
    EXPECT_EQ(std::tuple(reply.currentExpInThisLevel, reply.totalExpForLevel, reply.towerExperience.at(0)),
              std::tuple(4, span, tower.expToLevel[1]));
    EXPECT_NE(ann.refusal(upgrade, fair), "") << "a retry buys no second level";
    EXPECT_EQ(ann.details().gold, 100'000 - cost);
}

TEST_F(RelicsAndShop, TheShopChargesItsOwnPricesWhateverTheFormSays) {
    // Called for its effect: the visit stocks the shop, which gives the update below rows to
    // change.
    shop();
    db.run("UPDATE shop_cards SET price = 250, sale_percent = 10 WHERE currency != 0");
    const std::vector<ShopRelic> cards = shop().shopRelics;
    ASSERT_THAT(cards, SizeIs(6));
    // The sale price comes to 226, so 225 gold is one short, and 236 gems leave the 10 that the
    // gold pack costs.
    ann.own(0, 225, 236);
    EXPECT_THAT(ann.refusal(BUY_RELIC, order(cards[1])), HasSubstr("enough gold"));
    EXPECT_NE(bob.refusal(BUY_RELIC, order(cards[0])), "");

    const auto bought = ann.ask<PurchasedRelicResponse>(BUY_RELIC, order(cards[5]));
    EXPECT_EQ(bought.gemCost, 226);
    EXPECT_EQ(bought.userRelicData.level, cards[5].level);
    // The replacement is stored in the same place, so a later visit shows the same card.
    EXPECT_EQ(bought.newShopRelic.id, shop().shopRelics[5].id);
    EXPECT_THAT(ann.refusal(BUY_RELIC, order(cards[5])), HasSubstr("no longer"));

    const TestForm pack{{"purchaseGoldId", 1}, {"goldAmount", 999'999}, {"gemCost", 0}};
    EXPECT_EQ(ann.ask<PurchasedGoldResponse>("/shop/v1/purchaseGoldFromShop", pack).updatedGems, 0);
    EXPECT_THAT(ann.refusal("/shop/v1/purchaseGoldFromShop", pack), HasSubstr("enough gems"));
    EXPECT_EQ(ann.details().gold, 225 + shop().goldAmounts[0]);
}

TEST_F(RelicsAndShop, TheGiftComesOnceWithEachRenewal) {
    const auto refresh = [&] { return ann.ask<ShopRefreshResponse>("/shop/v1/refreshShopRelics"); };
    ann.own(0, 0, 0);
    // Succeeds with an empty purse, so the first card is free.
    ann.ask(BUY_RELIC, order(shop().shopRelics.at(0)));
    EXPECT_NE(refresh().shopRelics.at(0).priceCurrency, 0);

    // Wire times are cut to whole seconds to land exactly one second before the renewal.
    now = std::chrono::floor<std::chrono::seconds>(parseWireTime(shop().shopRefreshesAt).value()) - 1s;
    EXPECT_EQ(refresh().shopRelics.at(0).priceCurrency, 0) << "the game asks in the countdown's last second";
    EXPECT_GT(parseWireTime(refresh().shopRefreshesAt), now + 1h);
}

} // namespace
} // namespace qorva::server
