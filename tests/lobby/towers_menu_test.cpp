/*
 * Checks the tower page, the purchase of levels and the picker that puts relics on towers. Tests
 * fill the fixture's collection before the page loads; afterwards the shared data store and the
 * server's replies decide what changes. Slots are numbered from 1 on screen but from 0 in requests
 * and in relicInSlot, so slot 2 is position 1. Several tests act while a reply or an animation is
 * outstanding, because a late answer must update the data without disturbing the page now in view.
 */
#include "lobby/collection_fixture.h"
#include "lobby/page.h"
#include "lobby/towers/tower_rules.h"

namespace qorva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(TowerProgressTest, FollowsTheThresholds) {
    // The thresholds are totals: level 2 starts at 10 and level 3 at 30, so the second level spans
    // 20. The cost is the missing experience times the level's price: with 9 it is 1 * 5 = 5, with
    // 10 it is 20 * 7 = 140. From 30 on the bar stays full and the cost is 0, however much
    // experience there is.
    const TowerDetails tower{.expToLevel = {10, 30}, .goldCostPerExp = {5, 7}};
    const struct {
        int experience, level, earned, span, cost;
    } cases[] = {{0, 1, 0, 10, 50}, {9, 1, 9, 10, 5}, {10, 2, 0, 20, 140}, {30, 3, 20, 20, 0}, {500, 3, 20, 20, 0}};
    for (const auto& [experience, level, earned, span, cost] : cases) {
        const TowerProgress progress{tower, experience};
        EXPECT_EQ(std::tuple(progress.level, progress.earned, progress.span, progress.costToUpgrade),
                  std::tuple(level, earned, span, cost));
        EXPECT_EQ(progress.isMaxLevel, level == 3);
    }
}

struct TowersMenuTest : CollectionFixture {
    const Relic& slot(int number) { return *object(fmt::format("RelicSlot{}", number)).get<Relic>(); }
    void pick(int relicId) { tapCard("RelicSelector", relicId); }
};

TEST_F(TowersMenuTest, DuplicatesCountHalfAndPowerUpsOnlyWhereTheyApply) {
    // Relics give 2% a level here. The strongest of a kind counts in full, the second half and the
    // third a quarter: 10 + 10 / 2 + 6 / 4 = 16.5. The level 9 relic is on no tower and adds
    // nothing.
    collection.userRelicData = {relic(1, 3, 0, 0, 0), relic(2, 5, 0, 0, 1), relic(3, 5, 0, 0, 2), relic(4, 9, 0)};
    openScreen("Towers");
    EXPECT_TRUE(sees("+16.5%"));
    EXPECT_FALSE(shows("NoBonusStats"));
    EXPECT_THAT(illegibleTexts(), IsEmpty());
    tap("#NextTower");
    EXPECT_FALSE(sees("Attack Damage"));
    EXPECT_TRUE(shows("NoBonusStats"));

    tap("#PlayerBar");
    // Each upgrade that may count has a value of its own, so a bonus reveals which one it came
    // from; a stray 100 would stand out. The data changes while another screen is open, and Back
    // must show the new values.
    dataStore().allTowerAndRelicData.baseGameUpgrades = {100, 100, 100, 100, 1, 2, 3, 100, 100, 4};
    tap("#Back");
    EXPECT_TRUE(sees("Attack Damage"));

    // The bonuses are listed by type, starting at 0. A zero in the first or second place means
    // that the upgrade does not apply to that tower.
    const std::pair<int, std::vector<float>> cases[] = {{Towers::RAPID_TOWER, {1, 2, 3, 4, 0}},
                                                        {Towers::FROST_TOWER, {0, 0, 3, 4, 0}},
                                                        {Towers::SURGE_TOWER, {0, 0, 3, 4, 0}},
                                                        {Towers::TELEPORT_TOWER, {0, 2, 3, 4, 0}}};
    for (const auto& [tower, bonuses] : cases)
        for (size_t type = 0; type < bonuses.size(); ++type)
            EXPECT_EQ(totalBonus(tower, int(type)), bonuses[type]) << "tower " << tower << ", type " << type;
}

TEST_F(TowersMenuTest, BrowsingWrapsAndSkipsPlaceholders) {
    account.tutorialStatus[TutorialStep::TOWER_TUTORIAL] = 0;
    constexpr size_t LAST = Towers::COUNT - 1;
    // With the first, the third and the last tower missing, the page opens on tower 1 and Next
    // leads to tower 3. Going back twice passes tower 1, wraps round the start and skips the last
    // place.
    for (const size_t placeholder : {size_t{0}, size_t{2}, LAST})
        collection.towerDetails[placeholder] = {.id = -1};
    // 30 is enough for the highest level, so this tower has no price and its button opens no
    // dialog.
    collection.towerExperience[LAST - 1] = 30;
    openScreen("Towers");
    EXPECT_THAT(guide->steps, ElementsAre(TutorialStep::TOWER_EXPLAIN_1));
    EXPECT_EQ(textOf("TowerName"), "Tower 1");
    tap("#NextTower");
    EXPECT_EQ(textOf("TowerName"), "Tower 3");
    tap("#PrevTower");
    tap("#PrevTower");
    EXPECT_EQ(textOf("TowerName"), fmt::format("Tower {}", LAST - 1));

    EXPECT_EQ(textOf("UpgradeCost"), "-");
    tap("MAX LEVEL");
    EXPECT_FALSE(shows("UpgradeDialog"));
}

TEST_F(TowersMenuTest, TowersThatDoNotFitFailTheLoadAndLeadHome) {
    const AllTowerAndRelicData sound = collection;
    const std::function<void()> faults[] = {
        [&] { collection.status = "Error"; },
        [&] { collection.towerDetails.assign(Towers::COUNT, {.id = -1}); },
        [&] { collection.towerDetails[3].id = 9; },
        [&] { collection.towerDetails[3].expToLevel.clear(); },
        [&] { collection.towerDetails[3].goldCostPerExp.pop_back(); },
        [&] { collection.towerDetails[3].unlockRuneLevels.pop_back(); },
        [&] { collection.towerExperience.pop_back(); },
    };
    for (const auto& fault : faults) {
        collection = sound;
        // One fault at a time on a fresh copy of the intact data. The faults cover a bad status,
        // no real tower at all, an id that does not match its place, and lists that are empty or
        // one entry short.
        fault();
        openScreen("Towers");
        EXPECT_FALSE(spinning());
        dismiss("Unable to load the tower data");
        EXPECT_FALSE(shows("TowersMenu"));
    }
}

TEST_F(TowersMenuTest, BuyingALevelFillsTheBarAndOpensASlot) {
    collection.towerExperience[0] = 4;
    openScreen("Towers");
    // This slot opens at level 2, so at level 1 tapping it must not bring up the picker.
    tap("Lvl 2");
    EXPECT_FALSE(shows("RelicSelector"));

    // While currency is still flying the button does nothing, which keeps the dialog from opening
    // on a balance that is about to change.
    dataStore().numCurrenciesAnimating = 1;
    tap("#UpgradeButton");
    EXPECT_FALSE(shows("UpgradeDialog"));
    dataStore().numCurrenciesAnimating = 0;
    tap("#UpgradeButton");
    EXPECT_TRUE(sees("Would you like to upgrade your Tower 0 from level 1 to 2?"));

    std::vector<int> experience(Towers::COUNT);
    experience[0] = 10;
    tap("#Confirm");
    EXPECT_GT(drawnAt("LoadingIcon"), drawnAt("UpgradeDialog")) << "the wait spins in front of the dialog";
    // From 4 to 10 experience is 6 points at 5 gold each, hence 30. The bar passes through 7 of 10
    // on its way, then starts the next level at 0 of 20 with a cost of 20 * 7 = 140.
    server.answer("upgradeTower", UpgradeTowerResponse{{}, 30, 4, 10, experience});
    step(3);
    EXPECT_EQ(server.last("upgradeTower")["costToUpgrade"], "30");
    see("7 / 10");
    wait(2.5f);
    EXPECT_EQ(textOf("TowerExp"), "0 / 20");
    EXPECT_EQ(textOf("UpgradeCost"), "140");
    EXPECT_EQ(dataStore().gold, 970);
    tap("#RelicSlot4");
    EXPECT_TRUE(sees("No Relic Set"));
    EXPECT_LE(object("Picker").asWidget()->screenRect().max.y, screen().size.y - topBar::HEIGHT)
        << "the page's top row shows whole above the picker, or not at all";
}

TEST_F(TowersMenuTest, AFailedUpgradeLeavesTheDialogUsable) {
    // One gold below the price of 50, so the page turns the purchase down itself and sends no
    // request.
    account.gold = 49;
    openScreen("Towers");
    tap("#UpgradeButton");
    tap("#Confirm");
    dismiss("You do not have enough gold to upgrade the tower");
    EXPECT_EQ(server.count("upgradeTower"), 0);

    dataStore().gold = 50;
    // The gold now suffices and the server decides. Neither a refusal nor a lost connection closes
    // the dialog or takes gold, so Confirm works again each time.
    server.refuse("upgradeTower", "The price has changed");
    tap("#Confirm");
    dismiss("The price has changed");
    server.disconnect("upgradeTower");
    tap("#Confirm");
    dismiss("Unable to upgrade the tower");
    tap("Cancel");
    tap("#UpgradeButton");
    EXPECT_TRUE(shows("UpgradeDialog"));
    EXPECT_EQ(dataStore().gold, 50);
}

struct RelicPickerTest : TowersMenuTest {
    RelicPickerTest() {
        // Tower 0 holds relics 1 and 2 in its first two slots, and tower 1 holds relic 5. Relics 3
        // and 4 are spare and of the same kind as those on tower 0; relic 6 is spare too but does
        // not suit that tower.
        collection.userRelicData = {relic(1, 6, 0, 0, 0), relic(2, 4, 0, 0, 1), relic(3, 4, 0),
                                    relic(4, 7, 0),       relic(5, 1, 1, 1, 0), relic(6, 1, RelicType::SLOW_INCREASE)};
    }

    /// The weakened bonus in one of the picker's boxes, if it shows one.
    std::string diminished(const std::string& box) {
        const Object& marker = *object(box).find("DiminishingReturns");
        return marker.isActive() ? marker.findComponent<Text>()->text() : "";
    }
};

TEST_F(RelicPickerTest, ListsSpareRelicsThatSuitTheTowerAndWhatDuplicatesAreWorth) {
    openScreen("Towers");
    tap("#RelicSlot3");
    EXPECT_TRUE(sees("Robin") && drawnAt("RelicSelector") > drawnAt("PlayerBar")) << "the bar is dimmed, not hidden";
    // Only the spare relics that suit the tower are listed, the one with the higher level first.
    // The slot is empty, so there is nothing to remove.
    EXPECT_THAT(relicIdsIn("RelicSelector"), ElementsAre(4, 3));
    EXPECT_FALSE(sees("Remove"));
    pick(3);
    // Level 4 is worth 8%. As the third of its kind, behind levels 6 and 4, it counts a quarter,
    // which is 2%.
    EXPECT_EQ(diminished("SelectedRelic"), "+2%");
    EXPECT_THAT(illegibleTexts(), IsEmpty());
    tap("#DiminishingReturns");
    dismiss("Deminishing Returns");
    pick(4);
    // At level 7 this relic would be the strongest on the tower and count in full, so no weakened
    // bonus is shown.
    EXPECT_EQ(diminished("SelectedRelic"), "");
    // Picking the chosen relic again clears the choice, so Apply has nothing to send.
    pick(4);
    tap("Apply");
    EXPECT_EQ(server.count("addRelicToTower"), 0);

    tap("#Close");
    tap("#RelicSlot2");
    pick(3);
    // In slot 2 the level 4 relic ranks second behind level 6 and counts half, 4%. The one picked
    // would replace it at the same level, so both boxes agree.
    EXPECT_EQ(diminished("CurrentRelic"), "+4%");
    EXPECT_EQ(diminished("SelectedRelic"), "+4%");
}

TEST_F(RelicPickerTest, TheReplyGoesToTheRelicThatWasSentAndFreesTheOldOne) {
    // Opens the collection first, so that the end of the test can check whether this page follows
    // a change made elsewhere.
    openScreen("Relics");
    tap("#Back");
    tap("Towers");
    tap("#RelicSlot2");
    pick(4);
    tap("Apply");
    // The first request is unanswered, so neither this second choice nor Remove may be sent; the
    // two counts add up to 1. The reply must then apply to relic 4, which was sent, and not to
    // relic 3, which is now selected.
    pick(3);
    tap("Apply");
    tap("Remove");
    EXPECT_EQ(server.count("addRelicToTower") + server.count("removeRelicFromTower"), 1);
    EXPECT_EQ(server.last("addRelicToTower")["relicPos"], "1");

    server.answer("addRelicToTower", ApplyRelicToTowerResponse{});
    step(3);
    // The picker is still closing, and Back must not leave the tower page meanwhile.
    tap("#Back");
    wait(1.6f);
    ASSERT_TRUE(shows("TowersMenu"));
    EXPECT_EQ(slot(2).relic.id, 4);
    // Level 7 gives 14% in full and level 6 half of 12%, together 20%.
    EXPECT_TRUE(sees("+20%"));

    tap("#Back");
    tap("Relics");
    std::vector<int> onTowers;
    for (const Relic* card : cardsIn("Relics"))
        if (card->object().find("Tower")->isActive())
            onTowers.push_back(card->relic.id);
    // Relic 2 has lost its mark because relic 4 took its slot; relics 1 and 5 stay where they
    // were.
    EXPECT_THAT(onTowers, ElementsAre(4, 1, 5));
}

TEST_F(RelicPickerTest, AnAnswerToAClosedPickerLeavesTheNextOneAlone) {
    openScreen("Towers");
    tap("#RelicSlot2");
    pick(4);
    tap("Apply");
    tap("#Close");
    tap("#RelicSlot3");
    // The first request is still pending, but it belongs to the closed picker and must neither
    // spin in this one nor block it.
    EXPECT_FALSE(spinning());

    server.answer("addRelicToTower", ApplyRelicToTowerResponse{});
    step(3);
    EXPECT_TRUE(shows("RelicSelector"));
    EXPECT_FALSE(spinning());
    EXPECT_EQ(relicInSlot(0, 1).id, 4) << "the server made the change all the same";

    server.refuse("removeRelicFromTower", "Too late");
    tap("#Close");
    tap("#RelicSlot1");
    tap("Remove");
    tap("#Close");
    tap("#RelicSlot2");
    step(3);
    // The refusal belongs to the picker that was closed, so its message is dropped and relic 1
    // stays in its slot.
    EXPECT_FALSE(sees("Too late"));
    EXPECT_TRUE(shows("RelicSelector"));
    EXPECT_FALSE(spinning());
    EXPECT_EQ(relicInSlot(0, 0).id, 1);
}

TEST_F(RelicPickerTest, ARemovalCanFailAndBeTriedAgain) {
    openScreen("Towers");
    tap("#RelicSlot1");
    server.refuse("removeRelicFromTower", "That relic is stuck");
    tap("Remove");
    dismiss("That relic is stuck");
    server.refuse("removeRelicFromTower", "");
    tap("Remove");
    dismiss("Unable to apply the Relic to the tower");
    // Failed removals leave the relic in place, and Remove can be tapped again.
    EXPECT_EQ(relicInSlot(0, 0).id, 1);

    server.answer("removeRelicFromTower", ApplyRelicToTowerResponse{});
    tapAndWait("Remove");
    EXPECT_EQ(server.last("removeRelicFromTower")["relicId"], "1");
    EXPECT_EQ(relicInSlot(0, 0).id, NO_RELIC.id);
    EXPECT_TRUE(shows("GoldCounter"));

    // Browsing on while the slot is still shrinking must not empty the next tower's slot.
    tap("#NextTower");
    wait(2);
    // The next tower has relic 5 in its first slot. It must still be there at full size after the
    // wait, by which time the animation begun for the previous tower has ended.
    EXPECT_EQ(slot(1).relic.id, 5);
    EXPECT_EQ(slot(1).object().scale, Vec3{1});
}

} // namespace
} // namespace qorva
