/*
 * Opens player profiles and checks their stats, game history and power-ups. The helpers prepare
 * the `getGameUpgrades` reply first, then open the profile: the player's own through the player
 * bar, Kim's through `onViewProfile`. Changes to power-ups are followed from the button through
 * the server's reply to gold, points and tower data. Replies are kept for a while, so several
 * tests count requests to see when a kept one is used.
 */
#include "lobby/lobby_fixture.h"
#include "lobby/sample_replies.h"

namespace qorva {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;
using testing::IsSupersetOf;

struct ProfileTest : LobbyFixture {
    void openOwnProfile(std::vector<GameUpgradeItem> powerUps = {}) {
        server.answer("getGameUpgrades", samplePowerUps(7, "Robin", std::move(powerUps)));
        openLobby();
        tap("#PlayerBar");
        step(2);
    }
    // Needs an open lobby, since it calls `lobby` directly instead of tapping.
    void openKimsProfile(std::vector<GameUpgradeItem> powerUps = {}) {
        server.answer("getGameUpgrades", samplePowerUps(8, "Kim", std::move(powerUps)));
        lobby->onViewProfile(8, CameFrom::Lobby);
        step(2);
    }
    void openPowerUp(const GameUpgradeItem& item) {
        openOwnProfile({item});
        tap("View");
    }
    // Counts only points at full scale, so one whose animation is still running is left out.
    int64_t filledPoints() {
        return std::ranges::count_if(object("UpgradePointOn").parent()->children(), [](const auto& part) {
            return part->name == "UpgradePointOn" && part->isActiveSelf() && part->scale == Vec3{1};
        });
    }
};

TEST_F(ProfileTest, StatsAreKeptHalfAMinuteForOnePlayer) {
    server.answer("getUserGameStats", GameStatData{{}, {7, 0, 5, 1'234'567, 12, 0, 0, 0, 0, "May 2025", 3, "Today"}});
    openOwnProfile();
    // The taps come about 0, 20 and 40 seconds after the first load, so only the third is beyond
    // the half minute.
    for (const int requests : {1, 1, 2}) {
        tap("Stats");
        step(2);
        EXPECT_EQ(server.count("getUserGameStats"), requests);
        device.time += 20s;
    }
    EXPECT_THAT(texts(), IsSupersetOf({"1st", "1,234,567", "May 2025", "Today"}));
    EXPECT_THAT(illegibleTexts(), IsEmpty());

    // Robin's stats are only about 20 seconds old here, yet Kim's profile must ask for its own and
    // not show these.
    tap("Stats");
    step(2);
    openKimsProfile();
    tap("Stats");
    EXPECT_EQ(server.last("getUserGameStats")["userId"], "8");
}

TEST_F(ProfileTest, HistoryShowsEveryGameAndLeadsToItsTournamentAndBack) {
    server.answer("getUserGameHistory", UserGameHistory{{}, 7, std::vector(52, sampleGame(44))});
    openOwnProfile();
    tap("Game History");
    see("list of your most recent");
    step(2);
    EXPECT_THAT(texts(), IsSupersetOf({"12th", "1,250", "12 / 30", "40 EXP", "MEDIUM"}));
    // Rows are numbered from 0, so row 51 is the last of the 52 games.
    EXPECT_TRUE(shows("HistoryRow51"));
    EXPECT_THAT(illegibleTexts(), IsEmpty());

    tap("Cup 44");
    EXPECT_EQ(server.last("getTournamentLobbyDetails")["tournId"], "44");
    tap("#Back");
    EXPECT_TRUE(sees("12 / 30"));

    // An empty history for another player must also clear the rows of the one shown before.
    server.answer("getUserGameHistory", UserGameHistory{{}, 8});
    openKimsProfile();
    tap("Game History");
    see("No recent games");
    EXPECT_TRUE(sees("list of Kim's most recent"));
    EXPECT_FALSE(sees("Cup 44"));
}

TEST_F(ProfileTest, APointIsSpentAndTakenBackForGoldAndTheTowersFollow) {
    account.tutorialStatus[TutorialStep::PROFILE_TUTORIAL] = 0;
    openPowerUp(samplePowerUp(5, 25, 2));
    EXPECT_THAT(guide->steps, testing::ElementsAre(157));
    EXPECT_EQ(textOf("Powerups"), "2");
    tap("Add");
    // The first request is still unanswered, so this second tap must not spend another point.
    tap("Add");
    EXPECT_EQ(server.count("addPowerup"), 1);
    server.answer("addPowerup", GameUpgradeChanged{{}, 5, 3, 50});
    wait(2);
    EXPECT_EQ(filledPoints(), 3);
    EXPECT_EQ(textOf("Powerups"), "1");
    EXPECT_EQ(dataStore().allTowerAndRelicData.baseGameUpgrades.at(PowerUp::DAMAGE), 6);

    // The last number in each reply is the gold charged: 1000 - 50 for adding - 200 for removing =
    // 750.
    server.answer("removePowerup", GameUpgradeChanged{{}, 5, 2, 200});
    tap("View");
    tap("Remove");
    tap("#Back");
    EXPECT_EQ(filledPoints(), 2);
    EXPECT_TRUE(sees("750"));

    // The player's own profile is kept, so reopening it sends nothing; a change of level makes it
    // load again.
    tap("#PlayerBar");
    EXPECT_EQ(server.count("getGameUpgrades"), 1);
    tap("#Back");
    ++dataStore().level;
    tap("#PlayerBar");
    EXPECT_EQ(server.count("getGameUpgrades"), 2);
}

TEST_F(ProfileTest, EachRefusalGivesItsReason) {
    // Adding is checked against the player's level first: a power-up at level 2 needs level 25,
    // one at level 4 needs level 50, and level 7 is the top here. Only a tap that passes reaches
    // the server, whose reason is then shown. Removing costs 200 gold, so 199 fails before a
    // request and 200 gets as far as the refusal.
    const struct {
        int playerLevel, gold, powerUpLevel;
        const char *button, *message;
    } cases[] = {
        {24, 1000, 2, "Add", "You must be level 25 to upgrade this further"},
        {30, 1000, 4, "Add", "You must be level 50 to upgrade this further"},
        {100, 1000, 7, "Add", "This powerup is already max level"},
        {25, 1000, 2, "Add", "No points left"},
        {100, 1000, 6, "Add", "No points left"},
        {5, 1000, 0, "Remove", "There are no powerups available to remove"},
        {5, 199, 1, "Remove", "You do not have enough gold to remove the powerup"},
        {5, 200, 1, "Remove", "Failed to remove the powerup"},
    };
    server.refuse("addPowerup", "No points left");
    server.refuse("removePowerup", "No");
    // The account is changed before `openPowerUp`, which loads the lobby anew and so picks up the
    // new level and gold.
    for (const auto& [playerLevel, gold, powerUpLevel, button, message] : cases) {
        account.level = playerLevel;
        account.gold = gold;
        openPowerUp(samplePowerUp(5, 7, powerUpLevel));
        tap(button);
        see(message);
        tap("Ok");
        EXPECT_TRUE(sees(button));
        EXPECT_EQ(filledPoints(), powerUpLevel);
    }

    // A refusal that gives no reason still tells what failed.
    server.refuse("addPowerup", "");
    account.level = 25;
    openPowerUp(samplePowerUp(5, 7, 2));
    tap("Add");
    see("Failed to add the powerup");
}

TEST_F(ProfileTest, LevelLinesDescribeEachLevel) {
    openPowerUp(samplePowerUp(3, 5, 1));
    EXPECT_THAT(texts(), IsSupersetOf({"1 extra life to start each game", "+4% of it"}));

    // The second argument is the number of levels, so 40 levels end at row 39. The placeholders in
    // the text are filled with the level's values.
    GameUpgradeItem tougher = samplePowerUp(9, 40, 0);
    tougher.upgradeValueDesc = "{0} and {1}";
    openPowerUp(tougher);
    EXPECT_TRUE(sees("10 and 12.5"));
    EXPECT_TRUE(shows("PowerUpLevelDescRow39"));
    EXPECT_THAT(illegibleTexts(), IsEmpty());
}

TEST_F(ProfileTest, AnotherPlayersPowerUpsCanOnlyBeRead) {
    // `openKimsProfile` does not open the lobby itself, so this has to come first.
    openLobby();
    openKimsProfile({samplePowerUp(5, 25, 2)});
    tap("View");
    EXPECT_TRUE(sees("It helps."));
    EXPECT_FALSE(sees("Add") || sees("Remove"));
}

} // namespace
} // namespace qorva
