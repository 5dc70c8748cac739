/*
 * Follows a player from the tournament list to a tournament's page and into the battle, checking
 * which rows appear, what the page shows and when joining is allowed. The list and the page come
 * from two separate server replies, so a test can give a tournament rules on its page that its row
 * lacks. Replies have to be set before the tap that requests them when the test wants the screen
 * filled. The tutorial tournament follows rules of its own, depending on whether the player has
 * finished it.
 */
#include "lobby/lobby_fixture.h"
#include "lobby/sample_replies.h"

namespace qorva {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

struct TournamentsTest : LobbyFixture {
    explicit TournamentsTest(const Screen& shape = {}) : LobbyFixture(shape) {}
    // 53 hours read as "2d 5h". The extra minute keeps that text from turning into "2d 4h" while
    // the test takes its steps.
    Tournament cup(int id, std::chrono::seconds left = 53h + 1min) { return sampleTournament(id, device.time, left); }
    // A bound of 0 leaves that side open: 3 and 0 admit level 3 and above, 0 and 1 admit level 1
    // at most.
    Tournament cupForLevels(int id, int lowest, int highest) {
        Tournament made = cup(id);
        made.min_level = lowest;
        made.max_level = highest;
        return made;
    }

    /// The tutorial is added as the last entry.
    void openList(std::vector<Tournament> tournaments) {
        tournaments.push_back(cup(TUTORIAL_TOURNAMENT_ID));
        server.answer("getTournamentList", RunningTounaments{{}, tournaments});
        tap("Tournaments");
        step(3);
    }
    // The list gets a plain tournament with the same id, which can always be viewed; the one
    // passed in arrives with the details reply. Its levels, fee or faults are therefore tested on
    // the page and not in the list.
    void openPage(const Tournament& tournament, std::vector<TournamentScore> scores = {}) {
        server.answer("getTournamentLobbyDetails", TournDetails{{}, tournament, std::move(scores)});
        openLobby();
        openList({cup(tournament.id)});
        tap("View");
        step(3);
    }
    // Reads the titles from top to bottom, passing over children without a title and rows that are
    // currently hidden.
    std::vector<std::string> rowTitles() {
        std::vector<std::string> titles;
        for (const auto& row : object("TournListing").find("Content")->children())
            if (Object* title = row->find("MapTitle"); title && row->isActive())
                titles.push_back(title->get<Text>()->text());
        return titles;
    }
    float joinAlpha() { return object("JoinGameButton").asWidget()->alpha; }
};

TEST_F(TournamentsTest, TheListPutsBeginnersFirstAndLeavesOutWhatThePlayerCannotEnter) {
    account.level = 2;
    openLobby();
    const std::vector all{cup(2),
                          cupForLevels(3, 1, 3),
                          cupForLevels(4, 3, 0),
                          cupForLevels(5, 1, 3),
                          cupForLevels(6, 0, 1),
                          cupForLevels(7, 2, 0)};
    // At level 2, cup 4 needs level 3 and cup 6 ends at level 1, so both are left out. The two
    // cups for levels 1 to 3 move to the top, the later one first, and the rest keep their order.
    openList(all);
    EXPECT_THAT(rowTitles(), ElementsAre("Cup 5", "Cup 3", "Cup 2", "Cup 7"));
    EXPECT_TRUE(sees("Level Restriction : Lvl 1 to 3"));
    EXPECT_TRUE(shows("NewPlayerHeader"));
    EXPECT_THAT(illegibleTexts(), IsEmpty());

    tap("#Back");
    // At level 4 the cups that end at level 3 drop out and cup 4 comes in. With the tutorial
    // unfinished its tournament heads the list although the server sent it last, and it shows no
    // time left.
    dataStore().level = 4;
    dataStore().tutorialStatus = {};
    openList(all);
    EXPECT_THAT(rowTitles(), ElementsAre("Cup 1", "Cup 2", "Cup 4", "Cup 7"));
    EXPECT_EQ(object("Tourn0").find("TimeLeftValue")->get<Text>()->text(), "-");
    EXPECT_FALSE(shows("NewPlayerHeader"));
    EXPECT_THAT(guide->steps, ElementsAre(103));
}

TEST_F(TournamentsTest, TheListGrowsAndOnlyAnEmptyAnswerShowsTheNote) {
    openLobby();
    openList(std::vector(25, cup(2)));
    EXPECT_EQ(rowTitles().size(), 25u);
    tap("#Back");
    // The reply still contains the tutorial, which a player who has finished it does not see. The
    // list has no rows, yet the note stays hidden because the answer itself was not empty.
    openList({});
    EXPECT_THAT(rowTitles(), IsEmpty());
    EXPECT_FALSE(shows("NoTournamentsFound"));
    tap("#Back");
    server.answer("getTournamentList", RunningTounaments{});
    tap("Tournaments");
    see("No tournaments");
}

TEST_F(TournamentsTest, ARowCountsDownOnTheServersClockAndGoesWhenItEnds) {
    openLobby();
    // Cup 3 comes from a server whose clock is 100 hours ahead. By the device's clock it would
    // have over 100 hours left; measured from the current_time in the reply it has 4 s, so it is
    // gone after the wait while cup 2 remains.
    openList({cup(2), sampleTournament(3, device.time + 100h, 4s)});
    EXPECT_TRUE(sees("2d 5h"));
    see("2s");
    wait(3);
    EXPECT_THAT(rowTitles(), ElementsAre("Cup 2"));
}

TEST_F(TournamentsTest, AMapThatDoesNotFitFailsTheLoad) {
    Tournament broken = cup(2);
    // Five entries no longer fill the grid of 3 by 2, so the page is not opened and the player is
    // left on the list.
    broken.map_data.pop_back();
    openPage(broken);
    see("Unable to connect to the server");
    tap("Ok");
    EXPECT_TRUE(shows("TournamentLobby"));

    tap("#Back");
    broken = cup(2);
    // Here the fault is in the list reply, so the list itself fails to load and the reason is
    // written to the log.
    broken.map_difficulty = 6;
    openList({broken});
    EXPECT_TRUE(sees("Unable to connect to the server"));
    EXPECT_TRUE(logged("Map Difficulty : Unable to locate difficulty"));
}

// A tablet with a notch on its left: the list keeps clear of it by four fifths of the notch's width.
struct TournamentsOnANotchedTablet : TournamentsTest {
    TournamentsOnANotchedTablet() : TournamentsTest(Screen{{1920, 1440}, {{100, 0}, {1920, 1440}}}) {}
};

TEST_F(TournamentsOnANotchedTablet, TheListKeepsClearOfTheNotch) {
    openLobby();
    openList({cup(2)});
    const Widget& body = *object("TournamentLobby").find("Body")->asWidget();
    // The notch is 100 wide and four fifths of it are 80, so the body is scaled to 1840 / 1920,
    // about 0.958, and starts no further left than 80.
    EXPECT_FLOAT_EQ(body.scale.x, (1920 - 0.8f * 100) / 1920);
    EXPECT_GE(body.screenRect().min.x, 0.8f * 100);
    EXPECT_THAT(illegibleTexts(), IsEmpty());
}

TEST_F(TournamentsTest, ThePageShowsRulesAndScoresAndAScoreLeadsToItsPlayerAndBack) {
    Tournament tournament = cupForLevels(2, 0, 9);
    tournament.num_players = 1200;
    tournament.max_players = 5000;
    tournament.their_rank = 4;
    // Three equal entries push the player's own score down to position 3, counted from 0, which is
    // the row expected to be highlighted. The tag in the name must appear as typed instead of
    // being read as markup.
    std::vector<TournamentScore> scores(3, {8, "<br>Kim", 3, 0, 99'000, 1200, 2500, 1});
    scores.push_back({7, "Robin", 5, 0, 12'345, 10, 20, 0});
    openPage(tournament, scores);
    EXPECT_THAT(texts(), IsSupersetOf({"Lvl 1 to 9", "1,200", "Max : 5,000", "4th", "<br>Kim", "12,345", "1,200 EXP"}));
    EXPECT_TRUE(object("LeaderBoardPos3").find("Highlight")->isActive());
    EXPECT_FALSE(object("LeaderBoardPos0").find("Highlight")->isActive());
    EXPECT_THAT(illegibleTexts(), IsEmpty());
    EXPECT_TRUE(fitsAFinger(object("PrizeToolTip").find("Icon")));
    // The prizes in a row must stay within the left and right edges of their column's title;
    // hidden prizes are not measured.
    const Rect prizesTitle = object("PrizeToolTip").asWidget()->screenRect();
    for (const auto& prize : object("LeaderBoardPos0").find("Prizes")->children())
        if (prize->isActive()) {
            EXPECT_GE(prize->asWidget()->screenRect().min.x, prizesTitle.min.x) << prize->name;
            EXPECT_LE(prize->asWidget()->screenRect().max.x, prizesTitle.max.x) << prize->name;
        }

    // Position 1 is one of the entries with user id 8, so the request must ask for that player.
    // Back returns to the page with its scores still shown.
    tap("#LeaderBoardPos1");
    EXPECT_EQ(server.last("getGameUpgrades")["userId"], "8");
    tap("#Back");
    EXPECT_TRUE(sees("12,345"));

    // The short press comes first, so it is judged before the long one has made the id visible.
    for (const float held : {2.f, 3.5f}) {
        press("#MapImage");
        wait(held);
        release();
        EXPECT_EQ(shows("HiddenTournIdValue"), held > 3);
    }
}

TEST_F(TournamentsTest, EachEntryRuleExplainsItself) {
    Tournament costly = cup(2), full = cup(2);
    costly.entry_fee_gt = 2;
    full.num_players = full.max_players = 10;
    // The array copies the tournaments, so the fee and the player counts have to be set above it.
    // A lowest level of 6 is too high and a highest level of 4 too low for the same player, who is
    // therefore at level 5.
    const std::pair<Tournament, const char*> cases[] = {
        {cup(2, 0s), "Tournament has ended"},
        {cupForLevels(2, 6, 0), "Your level is not high enough to enter this tournament"},
        {cupForLevels(2, 0, 4), "Your level is too high to enter this tournament"},
        {costly, "You need more golden tickets to enter"},
        {full, "This tournament is now full"}};
    for (const auto& [tournament, message] : cases) {
        openPage(tournament);
        // The button is dimmed but still takes the tap, as that is how the player learns the
        // reason.
        EXPECT_EQ(joinAlpha(), 0.5f);
        tap("Join");
        EXPECT_TRUE(sees(message)) << message;
    }
    EXPECT_EQ(server.count("joinTournament"), 0);
}

TEST_F(TournamentsTest, JoiningForgetsOtherModesAndLoadsTheBattle) {
    server.answer("joinTournament", JoinTournamentResponse{{}, 9, 2, {1, 2}});
    // The extra minute keeps the tournament out of its last hour, where a warning would come
    // before the join.
    openPage(cup(2, 1h + 1min));
    DataManager& data = dataStore();
    // Leftovers from other modes, which joining has to reset; otherwise the battle would start
    // with them still in the shared data.
    data.isPlaygroundMode = true;
    data.arcadeZoneNumber = data.isTestingMap = 3;
    data.starGoals = {"old"};
    tap("Join");
    waitUntil("the battle", [&] { return scene().name() == BATTLE_SCENE; });
    EXPECT_EQ(data.tournamentData->description, "Cup 2");
    EXPECT_EQ(data.scoreId, 9);
    EXPECT_THAT(data.gameUpgrades, ElementsAre(1, 2));
    EXPECT_FALSE(data.isPlaygroundMode || data.arcadeZoneNumber || data.isTestingMap || !data.starGoals.empty());
}

TEST_F(TournamentsTest, TheLastHourWarnsUntilUnderstoodAndAFailedJoinBringsTheMusicBack) {
    server.refuse("joinTournament", "Not today");
    openPage(cup(2, 59min));
    tap("Join");
    // Cancelling does not count as having understood, so the next tap on Join brings the warning
    // back.
    tap("Cancel");
    EXPECT_EQ(server.count("joinTournament"), 0);
    tap("Join");
    EXPECT_TRUE(fitsAFinger(object("IUnderstandToggle").find("Box")));
    tap("#IUnderstandToggle");
    tap("Let's Play");
    see("Not today");
    // The music started once with the lobby and a second time after the failed join.
    EXPECT_EQ(timesPlayed(LobbyAudio::BG_MUSIC), 2);
    tap("Ok");

    server.disconnect("joinTournament");
    // The warning has been ticked off by now, so this tap goes straight to the server and meets
    // the lost connection.
    tap("Join");
    see("Unable to connect to the server");
}

TEST_F(TournamentsTest, AfterTheTutorialBattleItsPageCannotBeJoinedAndBackLoadsTheList) {
    // A tournament left in the data store makes the lobby open on that tournament's page. The list
    // has not been loaded at that point, so Back has to request it, which is the single request
    // counted below.
    dataStore().tournamentData = cup(1);
    account.tutorialStatus = {};
    server.answer("getTournamentLobbyDetails", TournDetails{{}, cup(1)});
    openLobby();
    EXPECT_THAT(guide->steps, ElementsAre(139));
    tap("Join");
    EXPECT_TRUE(sees("Tutorial Completed"));
    tap("Ok");
    tap("#Back");
    EXPECT_EQ(server.count("getTournamentList"), 1);
    EXPECT_EQ(server.count("joinTournament"), 0);
}

} // namespace
} // namespace qorva
