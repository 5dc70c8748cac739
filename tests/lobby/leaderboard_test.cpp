/*
 * Opens the leaderboard with made-up players and checks its rows, meters and caching. The board
 * has an experience tab, shown first, and an Arcade tab for stars, each with its own list and
 * maximum. Time is moved through `device.time` to see when a new request goes out.
 */
#include "lobby/lobby_fixture.h"
#include "lobby/sample_replies.h"

namespace qorva {
namespace {

using namespace std::chrono_literals;

struct LeaderboardTest : LobbyFixture {
    void openBoard(const GlobalLeaderBoardData& board) {
        server.answer("getGlobalLeaderboardData", board);
        openLobby();
        tap("Leaderboard");
        step(2);
    }
    // Hidden rows stay among the children, so only active ones are counted.
    int64_t rowsShown() {
        return std::ranges::count_if(object("GlobalLeaderBoardPos0").parent()->children(), &Object::isActive);
    }
    float meterOf(const std::string& row) { return object(row).findComponent<ProgressBar>()->value(); }
};

TEST_F(LeaderboardTest, EachTabShowsItsPlayersAgainstItsOwnMaximum) {
    // Of 105 players only 100 get a row, while the 30 on the other tab all do.
    GlobalLeaderBoardData board = sampleLeaderboard(105, 30);
    board.top100Players[1] = {7, "Robin", 5, 50'000};
    // A name may contain markup; it has to appear literally instead of colouring the text.
    board.top100Players[2].username = "<color=#f00>Kim";
    openBoard(board);
    EXPECT_EQ(rowsShown(), 100);
    EXPECT_FLOAT_EQ(meterOf("GlobalLeaderBoardPos1"), 0.25f);
    EXPECT_EQ(object("GlobalLeaderBoardPos1").find("Username")->get<Text>()->style().color, Color::hex(0xF4BB48));
    EXPECT_TRUE(sees("<color=#f00>Kim") && sees("4th") && sees("50,000 EXP"));
    EXPECT_FALSE(sees("3rd") || sees("Stars"));
    EXPECT_THAT(illegibleTexts(), testing::IsEmpty());

    tap("Arcade");
    EXPECT_EQ(rowsShown(), 30);
    EXPECT_FLOAT_EQ(meterOf("GlobalLeaderBoardPos0"), 0.5f);
    EXPECT_TRUE(sees("225 Stars") && sees("450 Total Possible Stars"));
    EXPECT_THAT(illegibleTexts(), testing::IsEmpty());
}

TEST_F(LeaderboardTest, AMeterWithoutAMaximumIsEmpty) {
    GlobalLeaderBoardData board = sampleLeaderboard(0, 1);
    // With a maximum of 0 the meter must read 0, not the result of a division by zero.
    board.totalStars = 0;
    openBoard(board);
    EXPECT_EQ(rowsShown(), 0);
    EXPECT_TRUE(shows("NoPlayers"));
    tap("Arcade");
    EXPECT_FALSE(shows("NoPlayers"));
    EXPECT_EQ(meterOf("GlobalLeaderBoardPos0"), 0);
}

TEST_F(LeaderboardTest, IsKeptForTwoMinutesAndComesBackFromAProfile) {
    openBoard(sampleLeaderboard(5, 5));
    tap("Player 2");
    EXPECT_EQ(server.last("getGameUpgrades")["userId"], "102");
    tap("#Back");
    EXPECT_TRUE(sees("Player 2"));

    // The board is reopened about 100 and then 200 seconds after it was loaded, and only the
    // second time is past the two minutes.
    for (const int requests : {1, 2}) {
        tap("#Back");
        device.time += 100s;
        tap("Leaderboard");
        EXPECT_EQ(server.count("getGlobalLeaderboardData"), requests);
    }
    EXPECT_EQ(server.last("getGlobalLeaderboardData")["userExp"], "900");
}

} // namespace
} // namespace qorva
