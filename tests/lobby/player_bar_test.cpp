/*
 * Exercises the player bar's counters and the coin streams that feed them. Amounts change over
 * time, so the tests wait for part or all of an animation and then compare `dataStore()` with the
 * arithmetic. Awards for a new level are held back until the player claims them, and they must
 * neither be lost nor be paid twice when other changes overlap.
 */
#include "lobby/lobby_fixture.h"
#include "lobby/player_bar/currency_animator.h"
#include "lobby/player_bar/user_info.h"

namespace qorva {
namespace {

using CurrencyType = CurrencyAnimator::CurrencyType;

struct PlayerBarTest : LobbyFixture {
    // The lobby is already open when a test body starts; one that changes `account` has to open it
    // again.
    PlayerBarTest() { openLobby(); }
    UserInfo& bar() { return *lobby->userInfo; }
    float fill() { return object("ExpBarContainer").get<ProgressBar>()->value(); }
    void waitForCoins() {
        waitUntil("the coins", [] { return dataStore().numCurrenciesAnimating == 0; });
    }
};

TEST_F(PlayerBarTest, ShowsExperienceWithinTheLevel) {
    const struct {
        int level, exp;
        const char* text;
        // Level 1 spans experience 0 to 103 and level 2 the next 176, so 50 fills 50 / 103 = 0.485
        // and 103 starts level 2 at 0. The highest level reads MAX with a full bar, and level 0
        // uses the range of level 1.
        float fill;
    } cases[] = {{1, 50, "50 / 103", 0.485f}, {2, 103, "0 / 176", 0}, {200, 470'000, "MAX", 1}, {0, 0, "0 / 103", 0}};
    for (const auto& expected : cases) {
        bar().setLevelExp(expected.level, expected.exp);
        EXPECT_EQ(textOf("ExpValue"), expected.text);
        EXPECT_NEAR(fill(), expected.fill, 0.001);
    }
}

TEST_F(PlayerBarTest, GoldAndTicketsShowNineDigitsAndEachPlusIsBigEnoughToTap) {
    account.gold = account.goldenTickets = 999'999'999;
    account.gems = 999'999;
    openLobby();
    EXPECT_EQ(textOf("GoldenTicketsCounter"), "999,999,999");
    EXPECT_THAT(illegibleTexts(), testing::IsEmpty());
    for (const char* counter : {"GoldCounter", "GemsCounter"})
        EXPECT_TRUE(fitsAFinger(object(counter).find("More"))) << counter;
}

TEST_F(PlayerBarTest, TwoGainsAcrossALevelOpenOnePopupThatPaysOnce) {
    bar().setLevelExp(1, 100);
    bar().updateLevelExp(103, 2, 50, 5, 1);
    see("0 / 176");
    // The second gain arrives before the popup opens: 110 - 103 = 7 into level 2, and its 10 gold
    // and 1 gem join the first award.
    bar().updateLevelExp(110, 2, 10, 1, 0);
    see("7 / 176");
    wait(2.3f);
    EXPECT_FALSE(sees("Level Up!"));
    see("MAX +1");
    EXPECT_EQ(dataStore().level, 2);
    EXPECT_EQ(dataStore().gold, 1000);

    tap("Claim");
    // Another press straight after Claim must not pay again: gold ends at 1000 + 50 + 10 and gems
    // at 100 + 5 + 1.
    press("@960,190");
    release();
    wait(1);
    waitForCoins();
    EXPECT_EQ(dataStore().gold, 1060);
    EXPECT_EQ(dataStore().gems, 106);
    EXPECT_TRUE(sees("1,060"));
    EXPECT_EQ(timesPlayed(LobbyAudio::LEVEL_UP), 1);
}

TEST_F(PlayerBarTest, HeldBackAwardsComeOffANewTotalButNotOffASpending) {
    bar().updateLevelExp(900, 5, 50, 5, 1);
    // With `true` the number is a change, with `false` a new total. The 5 gems held back come off
    // the total, 85 - 5 = 80, but the 50 gold do not come off a spending: 1000 - 100 - 200 = 700,
    // although the second starts during the first.
    bar().updateGoldWithAnimation(-100, true);
    bar().updateGemsWithAnimation(85, false);
    wait(1);
    bar().updateGoldWithAnimation(-200, true);
    wait(2.1f);
    EXPECT_EQ(dataStore().gold, 700);
    EXPECT_EQ(dataStore().gems, 80);
    EXPECT_EQ(bar().gemsIcon().scale, Vec3{1});
}

TEST_F(PlayerBarTest, ALargerGainCountsForLonger) {
    for (const auto& [gain, duration] : {std::pair{74, 2.f}, {75, 2.5f}, {1000, 6.f}}) {
        bar().setGold(1000, false, true);
        bar().updateGoldWithAnimation(1000 + gain, false);
        wait(duration / 2);
        // Half the time should bring half the gain, within gain / 25 in whole numbers: 2 for 74,
        // 40 for 1000.
        EXPECT_NEAR(dataStore().gold, 1000 + gain / 2, gain / 25);
        wait(duration / 2 + 0.1f);
        EXPECT_EQ(dataStore().gold, 1000 + gain);
    }
}

TEST_F(PlayerBarTest, AStreamCreditsItsWholeAmountPieceByPiece) {
    for (const auto& [amount, firstPiece] : {std::pair{10, 1}, {11, 11}, {100, 7}}) {
        const int before = dataStore().gold;
        lobby->currencyAnimator->animate(CurrencyType::GoldCoin, amount);
        waitUntil("the first coin", [&] { return dataStore().gold != before; });
        EXPECT_EQ(dataStore().gold - before, firstPiece);
        // The count stands for the running stream, not its coins, and stays at 1 until the whole
        // amount has landed.
        EXPECT_EQ(dataStore().numCurrenciesAnimating, 1);
        waitForCoins();
        EXPECT_EQ(dataStore().gold - before, amount);
    }
}

TEST_F(PlayerBarTest, CoinsThatLandDuringACountUpAreKept) {
    lobby->currencyAnimator->animate(CurrencyType::GoldCoin, 10);
    wait(1.5f);
    // The spending starts while the stream is under way; its count must not overwrite the coins:
    // 1000 + 10 - 500 = 510.
    bar().updateGoldWithAnimation(-500, true);
    wait(3);
    EXPECT_EQ(dataStore().gold, 510);
}

TEST_F(PlayerBarTest, AStreamCutShortByABattleDoesNotStayCounted) {
    lobby->currencyAnimator->animate(CurrencyType::Gems, 10);
    // Replaces the scene in mid-stream. The count lives in `dataStore()`, which outlasts the
    // scene, so nothing else would bring it back to 0.
    openLobby();
    EXPECT_EQ(dataStore().numCurrenciesAnimating, 0);
}

} // namespace
} // namespace qorva
