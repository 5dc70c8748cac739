/*
 * Prepares the data, server answers and helpers that tests of the lobby's collection and shop
 * screens build on. The constructor fills collection and offer, a test may then change them, and
 * openScreen hands them to the server before it opens the lobby and taps a button. The remaining
 * helpers find and tap relic cards, list relic ids from the screen or from the player's data, and
 * deal with dialogs.
 */
#pragma once

#include "core/records/shop.h"
#include "lobby/lobby_fixture.h"
#include "lobby/relics/relic.h"

namespace qorva {

/// The lobby with every tower kind, every relic type and a shop. A relic's bonus is twice its level, and it sells for
/// ten times its level.
struct CollectionFixture : LobbyFixture {
    AllTowerAndRelicData collection;
    AllShopData offer;

    explicit CollectionFixture(const Screen& screen = {}) : LobbyFixture(screen) {
        for (int type = 0; type < RelicType::COUNT; ++type) {
            BaseRelicData& base = collection.baseRelicData.emplace_back();
            base.description = fmt::format("Relic type {}", type);
            // One type fits a single tower kind and the others fit four, so tests have both
            // matching and unsuitable pairs.
            base.applicableTowers = type == RelicType::SLOW_INCREASE ? std::vector{4} : std::vector{0, 1, 4, 7};
            for (int level = 1; level <= RelicType::MAX_LEVEL; ++level) {
                // Level 1 is at index 0, so a relic of level 3 finds its bonus of 6 at index 2.
                base.upgradeValues.push_back(float(2 * level));
                base.sellPrices.push_back(float(10 * level));
            }
        }
        for (int kind = 0; kind < Towers::COUNT; ++kind)
            collection.towerDetails.push_back(
                {kind, fmt::format("Tower {}", kind), "It shoots.", {10, 30}, {1, 1, 1, 2, 3, 3}, {5, 7}});
        collection.towerExperience.assign(Towers::COUNT, 0);

        offer.shopData = {{100, 250, 600, 1500, 4000}, {50, 101, 200, 400, 900}, {"", "", "Popular", "", "Best Value"}};
        for (int position = 0; position < 6; ++position)
            offer.shopData.shopRelics.push_back(
                {50 + position, position, 1, 100, 1, fmt::format("Offer {}", position + 1), 2, position});
    }

    // By default the relic sits on no tower, which is marked by NONE together with position -1.
    static UserRelicData relic(int id, int level, int type, int tower = Towers::NONE, int pos = -1) {
        return {id, level, type, tower, pos};
    }

    // The times are taken at the call and not in the constructor, so the countdown starts from
    // here. The default of 27 hours is more than a day.
    void answerOffer(std::chrono::seconds refreshIn = std::chrono::hours{27}) {
        offer.shopData.currentTime = wireTime();
        offer.shopData.shopRefreshesAt = wireTime(refreshIn);
        server.answer("getShopData", offer);
    }

    /// Opens the lobby and, by its button, one of the screens.
    void openScreen(const std::string& button) {
        // Changes to collection or offer belong before this call, since the answers are set up
        // here.
        server.answer("getTowerAndRelicData", collection);
        answerOffer();
        openLobby();
        tapAndWait(button);
    }

    /// Leaves time for an answer to arrive.
    void tapAndWait(const std::string& target) {
        tap(target);
        step(3);
    }

    /// The cards of the grid within an object, in their order.
    std::vector<Relic*> cardsIn(const std::string& screen) {
        std::vector<Relic*> cards;
        for (const auto& child : object(screen).find("RelicList")->find("Content")->children())
            cards.push_back(child->get<Relic>());
        return cards;
    }

    std::vector<int> relicIdsIn(const std::string& screen) {
        std::vector<int> ids;
        for (const Relic* card : cardsIn(screen))
            if (card->holdsRelic())
                ids.push_back(card->relic.id);
        return ids;
    }

    // Taps the card's point on the screen, written as a target such as @120,80.
    void tapCard(const std::string& screen, int relicId) {
        for (const Relic* card : cardsIn(screen))
            if (const Vec2 point = card->widget().screenPosition(); card->relic.id == relicId)
                return tap(fmt::format("@{},{}", point.x, point.y));
        // Ends just this helper. The test is marked as failed but runs on.
        FAIL() << "no card holds relic " << relicId;
    }

    // Reads the player's data and not the cards, so it can be compared with relicIdsIn.
    static std::vector<int> ownedIds() {
        std::vector<int> ids;
        std::ranges::transform(ownedRelics(), std::back_inserter(ids), &UserRelicData::id);
        return ids;
    }

    /// Expects a dialog with this message, and closes it.
    void dismiss(const std::string& message) {
        step(3);
        // If the message is missing, this returns before the tap on Ok, and the calling test goes
        // on.
        ASSERT_TRUE(sees(message)) << testing::PrintToString(texts());
        EXPECT_THAT(illegibleTexts(), testing::IsEmpty());
        tap("Ok");
    }

    bool spinning() {
        return std::ranges::any_of(placeWidgets(scene().canvas),
                                   [](const Placed& item) { return item.widget->name == "LoadingIcon"; });
    }
};

} // namespace qorva
