/*
 * Checks when the shop loads its offers, what it lets the player buy, and how purchases and timed
 * refreshes change the page. The tests edit the fixture's offer before the shop is opened, or set
 * the reply to a single request, and then work the screens by touch. Purchases go through the
 * confirmation dialog: a refusal leaves it open, while a lost connection or a new offer closes it.
 * Balances are read from the data store, so tests compare gold and gems there after the animations
 * have run.
 */
#include "lobby/collection_fixture.h"

namespace qorva {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

struct ShopTest : CollectionFixture {
    // Counts from 1 like the RelicOffer objects on screen, and throws if the offer has no such
    // relic. It returns a reference into the shared offer, so changes show up in replies built
    // from it afterwards.
    ShopRelic& card(int num) { return offer.shopData.shopRelics.at(size_t(num - 1)); }

    void buy(const std::string& item) {
        tap(item);
        tapAndWait("#Confirm");
    }

    // Also renames the first relic in the shared offer, which gives the test a text to recognise
    // the new offer by.
    void answerRefresh(const std::string& firstOffer, std::chrono::seconds nextIn) {
        card(1).description = firstOffer;
        server.answer("refreshShopRelics",
                      ShopRefreshResponse{{}, wireTime(), wireTime(nextIn), offer.shopData.shopRelics});
    }

    // The remaining time is set after the lobby has opened and just before the shop is, so little
    // of it has run out when the page appears.
    void openShopRefreshingIn(std::chrono::seconds left) {
        openLobby();
        answerOffer(left);
        tapAndWait("Shop");
    }
};

TEST_F(ShopTest, LoadsAgainOnlyAfterThreeMinutesAndOpensAtTheSectionAskedFor) {
    openScreen("Shop");
    EXPECT_THAT(illegibleTexts(), IsEmpty());
    const ScrollView& strip = *object("ShopStrip").get<ScrollView>();
    tap("#Back");
    // 170 s is inside the three minutes, so the first offer is used again; 11 s more makes 181 s,
    // and the shop loads a second time. The gold counter scrolls part of the way along the strip,
    // the gems counter to its end at 1.
    device.time += 170s;
    tap("#GoldCounter");
    EXPECT_GT(strip.position(), 0);
    EXPECT_EQ(server.count("getShopData"), 1);
    tap("#Back");
    device.time += 11s;
    tapAndWait("#GemsCounter");
    EXPECT_FLOAT_EQ(strip.position(), 1);
    EXPECT_EQ(server.count("getShopData"), 2);
    EXPECT_TRUE(sees("Best Value"));
}

/// The shop on a screen of another shape.
struct ShopShapeTest : CollectionFixture, testing::WithParamInterface<Vec2> {
    // The screen must have its shape before the fixture is built, so the parameter goes in through
    // the constructor.
    ShopShapeTest() : CollectionFixture(Screen{.size = GetParam()}) {}
};

TEST_P(ShopShapeTest, TheGoldCountersPlusShowsEveryGoldPack) {
    const auto expectAllPacksInView = [&] {
        const Rect view = object("ShopStrip").asWidget()->screenRect();
        const Rect packs = object("GoldPacks").find("Panel")->asWidget()->screenRect();
        // The intersection equals the panel only if the whole panel lies inside the view; a panel
        // cut off at one edge would come out smaller.
        EXPECT_EQ(view.intersection(packs), packs);
        EXPECT_TRUE(canTouch("#GoldPack1"));
        EXPECT_TRUE(canTouch("#GoldPack5"));
    };
    openLobby();
    answerOffer();
    tapAndWait("#GoldCounter");
    expectAllPacksInView();
    // Again from what was loaded, after a look at the relics.
    object("ShopStrip").get<ScrollView>()->setPosition(0);
    tap("#Back");
    tap("#GoldCounter");
    expectAllPacksInView();
    EXPECT_EQ(server.count("getShopData"), 1);
}

// The shapes are 16:9, a wider one and 4:3. GoogleTest allows only letters, digits and underscores
// in these names, hence the x between the sizes.
INSTANTIATE_TEST_SUITE_P(Shapes, ShopShapeTest, testing::Values(Vec2{1920, 1080}, Vec2{2520, 1080}, Vec2{1920, 1440}),
                         [](const testing::TestParamInfo<Vec2>& shape) {
                             return fmt::format("{}x{}", shape.param.x, shape.param.y);
                         });

// As under every overlay, the player bar is dimmed with the page and takes no touch, so that no load of new offers
// can come while the dialog shows an old one; what the dialog waits for spins in front of it.
TEST_F(ShopTest, TheDialogDimsThePlayerBarWithThePageAndSpinsInFrontWhileItWaits) {
    openScreen("Shop");
    tap("#RelicOffer1");
    EXPECT_TRUE(sees("Robin") && drawnAt("ConfirmPurchase") > drawnAt("PlayerBar"));
    EXPECT_FALSE(canTouch("#GoldCounter"));
    EXPECT_FALSE(spinning());
    tap("#Confirm");
    // The reply is set after this check, so the request is still pending and the spinner can be
    // compared with the dialog.
    EXPECT_GT(drawnAt("LoadingIcon"), drawnAt("ConfirmPurchase"));
    server.refuse("purchaseRelic", "Sold out");
    dismiss("Sold out");
    EXPECT_FALSE(spinning());
    EXPECT_TRUE(shows("ConfirmPurchase"));
}

TEST_F(ShopTest, TheBalanceMustCoverTheSalePriceInItsOwnCurrency) {
    // A quarter off the price of 100 leaves 75, which is why 74 gold fails below and 75 passes.
    card(1).salePercent = 25;
    card(2).priceCurrency = 7;
    card(3).priceCurrency = 0;
    openScreen("Shop");
    EXPECT_TRUE(sees("25% Off"));
    EXPECT_TRUE(sees("FREE"));
    EXPECT_FALSE(sees("0% Off"));
    server.refuse("purchaseRelic", "Sold out");
    server.refuse("purchaseGoldFromShop", "Sold out");

    const struct {
        const char* item;
        int gold, gems;
        const char* message;
    } cases[] = {{"#RelicOffer1", 74, 999, "You do not have enough gold"},
                 {"#RelicOffer1", 75, 0, "Sold out"},
                 {"#RelicOffer2", 999, 99, "You do not have enough gems"},
                 {"#RelicOffer2", 0, 100, "Sold out"},
                 {"#GoldPack1", 999, 49, "You do not have enough gems"},
                 {"#GoldPack1", 0, 50, "Sold out"},
                 {"#RelicOffer3", 0, 0, "Sold out"}};
    for (const auto& [item, gold, gems, message] : cases) {
        SCOPED_TRACE(item);
        dataStore().gold = gold;
        dataStore().gems = gems;
        buy(item);
        dismiss(message);
        ASSERT_TRUE(shows("ConfirmPurchase"));
        tap("Cancel");
    }
}

TEST_F(ShopTest, ABoughtRelicIsPaidForSwappedAndJoinsTheOpenCollection) {
    card(2).salePercent = 25;
    openScreen("Relics");
    tapAndWait("#GoldCounter");
    object("ShopStrip").get<ScrollView>()->setPosition(0);
    server.answer("purchaseRelic",
                  PurchasedRelicResponse{{}, 75, 0, relic(9, 1, 1), {}, {77, 3, 2, 40, 1, "Next up", 4, 1}});
    buy("#RelicOffer2");
    // The request carries the full price of 100, although the reply charges the sale price of 75
    // and the gold drops from 1000 to 925.
    EXPECT_EQ(server.last("purchaseRelic")["relicId"], "51");
    EXPECT_EQ(server.last("purchaseRelic")["price"], "100");

    // While the sold relic is being swapped, its card opens no dialog and still shows the old
    // offer. Back is ignored too: the shop is still there after the wait, and it takes the second
    // Back to close it.
    tap("#RelicOffer2");
    EXPECT_FALSE(shows("ConfirmPurchase"));
    EXPECT_TRUE(sees("Offer 2"));
    tap("#Back");
    wait(2.5f);
    EXPECT_TRUE(sees("Next up"));
    EXPECT_EQ(object("RelicOffer2").scale, Vec3{1});
    EXPECT_EQ(dataStore().gold, 925);
    EXPECT_THAT(ownedIds(), ElementsAre(9));
    tap("#Back");
    EXPECT_FALSE(shows("Shop"));
    // The collection was open before the purchase and shows the new relic without being opened
    // anew.
    EXPECT_THAT(relicIdsIn("Relics"), ElementsAre(9));
}

TEST_F(ShopTest, BoughtGoldFliesInAndHoldsUpTheNextPurchase) {
    openScreen("#GoldCounter");
    server.disconnect("purchaseGoldFromShop");
    buy("#GoldPack1");
    dismiss("Failed to purchase item");
    EXPECT_FALSE(shows("ConfirmPurchase"));

    server.answer("purchaseGoldFromShop", PurchasedGoldResponse{{}, 100, 50});
    buy("#GoldPack1");
    EXPECT_EQ(server.last("purchaseGoldFromShop")["purchaseGoldId"], "1");
    EXPECT_EQ(server.last("purchaseGoldFromShop")["gemCost"], "50");
    // The gold is still flying, so this purchase is not sent. The count of 2 is the failed attempt
    // plus the one that worked, and the balances change once.
    buy("#GoldPack1");
    wait(5);
    EXPECT_EQ(server.count("purchaseGoldFromShop"), 2);
    EXPECT_EQ(dataStore().gold, 1100);
    EXPECT_EQ(dataStore().gems, 50);
}

TEST_F(ShopTest, AtZeroItAsksOnceForANewOfferWhichClosesTheDialog) {
    openShopRefreshingIn(5s);
    EXPECT_EQ(textOf("RefreshHeader"), "4s");
    tap("#RelicOffer1");
    wait(10);
    EXPECT_EQ(textOf("RefreshHeader"), "loading...");
    EXPECT_EQ(server.count("refreshShopRelics"), 1);

    answerRefresh("Fresh", 90min);
    wait(1.5f);
    EXPECT_FALSE(shows("ConfirmPurchase"));
    EXPECT_TRUE(sees("Fresh"));
    // A little of the 90 minutes has passed and the header rounds down, so it reads 1h 29m.
    EXPECT_EQ(textOf("RefreshHeader"), "1h 29m");
}

TEST_F(ShopTest, ARefreshThatCameTooEarlyIsRepeatedButAFailedOneIsNot) {
    // The offer is due at once, and this reply sets the next refresh a second later, which causes
    // request 2. That one fails, and the count stays at 2 although the test waits ten seconds.
    answerRefresh("Old", 1s);
    openShopRefreshingIn(0s);
    step(3);
    server.disconnect("refreshShopRelics");
    wait(10);
    dismiss("Request to refresh store relics failed");
    EXPECT_EQ(server.count("refreshShopRelics"), 2);
    EXPECT_EQ(textOf("RefreshHeader"), "loading...");
}

TEST_F(ShopTest, AnOfferThatDoesNotFitFailsTheLoadAndLeadsHome) {
    const AllShopData sound = offer;
    const std::function<void()> faults[] = {
        [&] { offer.status = "Error"; },
        [&] { offer.shopData.shopRelics.pop_back(); },
        [&] { offer.shopData.goldDeals.pop_back(); },
        [&] { card(6).level = 0; },
        [&] { card(6).type = 8; },
    };
    for (const auto& fault : faults) {
        // Starts from the intact offer again, so that each pass has a single fault.
        offer = sound;
        fault();
        openScreen("Shop");
        EXPECT_FALSE(spinning());
        dismiss("Unable to load the shop data");
        EXPECT_FALSE(shows("Shop"));
    }

    offer = sound;
    openScreen("Shop");
    // Changed after the shop has loaded, so the fault reaches the page only as the relic that
    // replaces the one bought. The shop has no place for position 6.
    card(1).shopOrder = 6;
    server.answer("purchaseRelic", PurchasedRelicResponse{{}, 100, 0, relic(9, 1, 0), {}, card(1)});
    buy("#RelicOffer1");
    dismiss("Unable to load the shop data");
    EXPECT_TRUE(logged("Shop : Unable to locate shop order location"));
}

} // namespace
} // namespace qorva
