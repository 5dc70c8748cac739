/*
 * Tests the relic grid's arithmetic by itself, then the relics screen with a collection of seven.
 * Tapping cards selects one relic to sell or two to combine, and each deal goes to the fake server
 * before the collection changes. Several tests hold the reply back or send an unusable one, to
 * check that the selection, the owned relics and the Back button stay consistent. Others cover
 * screen shapes, bad relic data and reloading.
 */
#include "lobby/collection_fixture.h"
#include "lobby/relics/relic_grid.h"

namespace qorva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(RelicGridTest, MakesUpWholeRowsAndAtLeastFour) {
    const struct {
        // The count is rounded up to whole rows with a minimum of four, except that no relics give
        // no cells. With 8 columns, 33 relics need 5 rows, hence 40 cells; with 5 columns, one
        // relic still gets 4 x 5 = 20.
        int relics, columns, cells;
    } cases[] = {{0, 8, 0}, {1, 8, 32}, {32, 8, 32}, {33, 8, 40}, {40, 8, 40}, {41, 8, 48}, {1, 5, 20}, {21, 5, 25}};
    for (const auto& [relics, columns, cells] : cases)
        EXPECT_EQ(RelicGrid::cellsFor(relics, columns), cells) << relics << " relics";
}

struct RelicsTest : CollectionFixture {
    explicit RelicsTest(const Screen& shape = {}) : CollectionFixture(shape) {
        // The numbers are id, level and kind, followed for relic 2 by the tower it is assigned to.
        // Relics 1 to 3 can be paired with one another, 4 differs in level, 5 in kind, and 6 and 7
        // are at the top level, 15.
        collection.userRelicData = {relic(1, 2, 0), relic(2, 2, 0, Towers::FROST_TOWER, 1),
                                    relic(3, 2, 0), relic(4, 3, 0),
                                    relic(5, 2, 6), relic(6, 15, 1),
                                    relic(7, 15, 1)};
    }

    void pick(int relicId) { tapCard("Relics", relicId); }

    // Ids come in the order of the grid, not of the taps. Empty cells are cards too, but are not
    // highlighted.
    std::vector<int> highlighted() {
        std::vector<int> ids;
        for (const Relic* card : cardsIn("Relics"))
            if (card->object().find("Selected")->isActive())
                ids.push_back(card->relic.id);
        return ids;
    }

    void sell(int relicId) {
        pick(relicId);
        tap("#SellButton");
        tapAndWait("#Confirm");
    }
};

TEST_F(RelicsTest, ShowsTheBestFirstAndStartsItsWalkThrough) {
    account.tutorialStatus[TutorialStep::RELIC_TUTORIAL] = 0;
    openScreen("Relics");
    // Higher levels come first; within level 2, relic 5 of kind 6 precedes those of kind 0, and
    // equals follow by id.
    EXPECT_THAT(relicIdsIn("Relics"), ElementsAre(6, 7, 4, 5, 1, 2, 3));
    EXPECT_EQ(cardsIn("Relics").size(), 32u);
    EXPECT_THAT(guide->steps, ElementsAre(TutorialStep::RELIC_EXPLAIN_1));
    EXPECT_THAT(illegibleTexts(), IsEmpty());
}

/// The collection on a screen of another shape.
struct RelicsShapeTest : RelicsTest, testing::WithParamInterface<Vec2> {
    RelicsShapeTest() : RelicsTest(Screen{.size = GetParam()}) {}
};

TEST_P(RelicsShapeTest, EmptyCellsReachTheFootOfTheGridInWholeRows) {
    openScreen("Relics");
    const std::vector<Relic*> cards = cardsIn("Relics");
    EXPECT_EQ(cards.size() % 8, 0u);
    EXPECT_GE(cards.size(), 32u);
    const Rect view = object("Relics").find("RelicList")->asWidget()->screenRect();
    const Rect last = cards.back()->widget().screenRect();
    // No room for another row, with the gap above it and the grid's margin below, is left under the last one; or
    // the grid runs on below the view, as at 16:9.
    constexpr float SPACING = 16;
    // Y grows upwards, so the difference is the space below the last row. It is negative when the
    // grid continues below the view, which passes as well.
    EXPECT_LT(last.min.y - view.min.y, last.size().y + 2 * SPACING);
    EXPECT_THAT(illegibleTexts(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, RelicsShapeTest,
                         testing::Values(Vec2{1920, 1080}, Vec2{2520, 1080}, Vec2{1920, 1200}, Vec2{1920, 1440}),
                         [](const testing::TestParamInfo<Vec2>& shape) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so a size with a fraction would not do.
                             return fmt::format("{}x{}", shape.param.x, shape.param.y);
                         });

TEST_F(RelicsTest, OnlyTwoOfAKindBelowTheTopLevelAreSelectedTogether) {
    openScreen("Relics");
    const struct {
        // A second tap on a relic deselects it. One that cannot join the selection replaces it, be
        // it of another level, another kind, at the top level or a third; a tap on an empty cell
        // changes nothing.
        std::vector<int> taps, selected;
    } cases[] = {{{1}, {1}},       {{1, 1}, {}},     {{1, 2}, {1, 2}}, {{1, 4}, {4}}, {{1, 5}, {5}},
                 {{1, 2, 1}, {2}}, {{1, 2, 2}, {1}}, {{1, 2, 3}, {3}}, {{6, 7}, {7}}, {{1, NO_RELIC.id}, {1}}};
    for (const auto& [taps, selected] : cases) {
        SCOPED_TRACE(testing::PrintToString(taps));
        for (const int relicId : taps)
            pick(relicId);
        EXPECT_EQ(highlighted(), selected);
        EXPECT_EQ(shows("OneRelicPanel"), selected.size() == 1);
        EXPECT_EQ(shows("CombinePanel"), selected.size() == 2);
        // Leaving and reopening clears the selection for the next case, and the count after the
        // loop shows that this does not load the collection again.
        tap("#Back");
        tap("Relics");
    }
    EXPECT_EQ(server.count("getTowerAndRelicData"), 1);
}

TEST_F(RelicsTest, CombiningPreviewsTheNextLevelAndTakesTheServersRelic) {
    openScreen("Relics");
    pick(1);
    pick(2);
    EXPECT_TRUE(sees("+6%"));
    // Relic 1 has no tower, so the preview takes over the one of relic 2.
    EXPECT_EQ(object("TwoRelicsCombined").findComponent<Relic>()->relic.assignedToTower, Towers::FROST_TOWER);

    // Two relics of level 2 would make a level 3, but the reply says 4. Relic 20 then sorts ahead
    // of relic 4, which is level 3, so the server's level is the one used.
    server.answer("combineRelics", CombineRelicResponse{{}, 1, 2, 20, 0, 4, Towers::FROST_TOWER, 1});
    tapAndWait("Combine");
    EXPECT_EQ(server.last("combineRelics")["relic1Id"], "1");
    EXPECT_EQ(server.last("combineRelics")["relic2Id"], "2");
    // While the result is being presented, neither a pick nor Back may do anything; after the wait
    // Back works again.
    pick(1);
    EXPECT_THAT(highlighted(), IsEmpty());
    tap("#Back");
    EXPECT_TRUE(shows("Relics"));

    wait(1.6f);
    EXPECT_THAT(relicIdsIn("Relics"), ElementsAre(6, 7, 20, 4, 5, 3));
    EXPECT_EQ(cardsIn("Relics").size(), 32u);
    EXPECT_THAT(ownedIds(), ElementsAre(3, 4, 5, 6, 7, 20));
    tap("#Back");
    EXPECT_FALSE(shows("Relics"));
}

TEST_F(RelicsTest, SellingTheLastRelicWarnsOfItsTowerPaysAndEmptiesTheGrid) {
    collection.userRelicData = {relic(2, 3, 0, Towers::PELLET_TOWER, 0)};
    openScreen("Relics");
    server.answer("sellRelic", SellRelicResponse{{}, 2, 30});
    pick(2);
    EXPECT_EQ(textOf("SellPrice"), "30");
    tap("#SellButton");
    // The warning appears because this relic is assigned to a tower.
    EXPECT_TRUE(shows("SaleWarning"));
    tap("#Confirm");
    wait(5);

    EXPECT_EQ(server.last("sellRelic")["relicId"], "2");
    EXPECT_EQ(dataStore().gold, 1030);
    EXPECT_THAT(ownedIds(), IsEmpty());
    EXPECT_THAT(cardsIn("Relics"), IsEmpty());
    EXPECT_TRUE(sees("You have no Relics yet."));
}

TEST_F(RelicsTest, NoSecondDealStartsWhileOneIsOut) {
    openScreen("Relics");
    // The sale is sent but not yet answered, so the Combine tap below must not send a request.
    sell(4);
    pick(1);
    pick(2);
    tap("Combine");
    EXPECT_EQ(server.count("combineRelics"), 0);

    server.answer("sellRelic", SellRelicResponse{{}, 4, 30});
    wait(1);
    EXPECT_THAT(highlighted(), IsEmpty());
    EXPECT_FALSE(shows("CombinePanel"));
}

TEST_F(RelicsTest, AFailedDealChangesNothingAndLetsTheScreenClose) {
    openScreen("Relics");
    const HttpResponse failures[] = {
        {},
        {200, R"({"status":"Error"})"},
        {200, R"({"status":"Success","relicId":99,"soldRelic1Id":1,"soldRelic2Id":2,"relicLevel":16})"}};
    for (const HttpResponse& failure : failures) {
        SCOPED_TRACE(failure.body);
        server.respond("sellRelic", failure);
        server.respond("combineRelics", failure);
        sell(1);
        dismiss("Failed to sell relic");
        // Relic 1 is still selected after the failed sale, so picking 2 completes the pair.
        pick(2);
        tap("Combine");
        dismiss("Failed to combine relics");

        EXPECT_THAT(highlighted(), ElementsAre(1, 2));
        EXPECT_EQ(ownedIds().size(), 7u);
        EXPECT_FALSE(spinning());
        tap("#Back");
        // Stops the test here, since the next tap needs the home page.
        ASSERT_FALSE(shows("Relics"));
        tap("Relics");
    }
}

TEST_F(RelicsTest, RelicsThatDoNotFitFailTheLoadAndLeadHome) {
    // Each relic has one value just outside its range, such as level 0 or 16, or kind -1 or 8. One
    // such relic fails the whole load.
    for (const UserRelicData& odd : {relic(1, 0, 0), relic(1, 16, 0), relic(1, 1, 8), relic(1, 1, -1),
                                     relic(1, 1, 0, Towers::COUNT, 0), relic(1, 1, 0, 0, 6)}) {
        collection.userRelicData = {odd};
        openScreen("Relics");
        EXPECT_FALSE(spinning());
        dismiss("Unable to load the relic data");
        EXPECT_FALSE(shows("Relics"));
        EXPECT_FALSE(dataStore().allTowerAndRelicDataLoaded);
    }
}

TEST_F(RelicsTest, AGiftedRelicShowsOnceWhicheverScreenLoadsIt) {
    collection.userRelicData.clear();
    openScreen("Relics");
    // Every pass adds one relic and clears the loaded flag, so the screen named here fetches the
    // data. The grid must then hold 1 and later 2 relics; a relic added twice would make the count
    // too high.
    for (const char* firstOpened : {"Relics", "Towers"}) {
        tap("#Back");
        collection.userRelicData.push_back(relic(int(collection.userRelicData.size()) + 1, 1, 0));
        server.answer("getTowerAndRelicData", collection);
        dataStore().allTowerAndRelicDataLoaded = false;
        tapAndWait(firstOpened);
        tap("#Back");
        tap("Relics");
        EXPECT_EQ(relicIdsIn("Relics").size(), collection.userRelicData.size()) << firstOpened;
    }
}

} // namespace
} // namespace qorva
