/*
 * Follows tournaments from the list through joining, saving a score and standing to the prizes,
 * all by moving the server's clock and posting forms. `play` joins and returns a form that is tied
 * to that one battle, which lets the tests post it twice, late, damaged or from the wrong account.
 * The server is then asked for balances, statistics, history and mail to show what a request
 * really changed. The clock starts on a Wednesday, so the tests about golden tickets first move to
 * the weekend.
 */
#include "core/records/progression.h"
#include "core/records/wire.h"
#include "server/server_test.h"

namespace qorva::server {
namespace {

struct Tournaments : ServerTest {
    TournDetails details(TestPlayer& player, int id) {
        return player.ask<TournDetails>("/game/v1/getTournamentLobbyDetails", {{"tournId", id}});
    }

    // Looked up once, after the base class has made Ann's account, and kept as the clock moves on,
    // so tests can still name a tournament that has ended.
    int daily = ann.tournament("Daily").value().id;
};

TEST_F(Tournaments, TheListTurnsWithTheClock) {
    // 42 steps of four hours cover one whole week.
    for (int step = 0; step < 7 * 6; ++step, now += 4h) {
        const auto list = ann.ask<RunningTounaments>("/game/v1/getTournamentList").tournaments;
        const std::chrono::weekday day{std::chrono::floor<std::chrono::days>(now)};
        ASSERT_GE(list.size(), 5u);
        EXPECT_EQ(list.back().id, TUTORIAL_TOURNAMENT_ID);
        EXPECT_EQ(list.back().min_level + list.back().max_level, 0);
        EXPECT_EQ(std::ranges::count(list, 3, &Tournament::max_level), 1);
        // ISO days run from Monday as 1, so 6 and 7 are Saturday and Sunday, the only days with an
        // entry fee of one golden ticket.
        EXPECT_EQ(std::ranges::count(list, 1, &Tournament::entry_fee_gt), day.iso_encoding() >= 6 ? 1 : 0);
        for (const Tournament& listed : list)
            EXPECT_GT(parseWireTime(listed.end_time), now);
    }
}

TEST_F(Tournaments, LevelLimitsAreEnforced) {
    const auto join = [&](const char* title) {
        return ann.refusal("/game/v1/joinTournament", {{"tournId", ann.tournament(title).value().id}});
    };
    // One point below the threshold still enters Rookie; the point added further down shuts it.
    ann.own(levelExpLoopkup()[3] - 1, 0, 0);
    EXPECT_EQ(join("Rookie"), "");
    EXPECT_THAT(join("Gauntlet"), HasSubstr("not high enough"));
    ann.own(levelExpLoopkup()[3], 0, 0);
    EXPECT_THAT(join("Rookie"), HasSubstr("too high"));
}

TEST_F(Tournaments, StandingsKeepEachBestAndTheEarlierOfEquals) {
    // Asks where a score would land without saving it. Places count from 0, and the number of
    // players includes the one asking.
    const auto foreseen = [&](TestPlayer& player, int score) {
        const auto reply =
            player.ask<GameResultsResponse>("/game/v1/getGameResults", {{"tournId", daily}, {"score", score}});
        return std::pair{reply.place, reply.numPlayers};
    };
    EXPECT_EQ(foreseen(bob, 500), std::pair(0, 1));
    bob.ask(SAVE_SCORE, bob.play(daily, 500));
    EXPECT_EQ(foreseen(ann, 501), std::pair(0, 2));
    // An equal score ranks behind the one saved earlier.
    EXPECT_EQ(foreseen(ann, 500), std::pair(1, 2));
    ann.ask(SAVE_SCORE, ann.play(daily, 500));
    // Bob's saved 500 still stands, so a 10 does not cost him first place.
    EXPECT_EQ(foreseen(bob, 10), std::pair(0, 2));
    bob.ask(SAVE_SCORE, bob.play(daily, 10));

    const TournDetails page = details(ann, daily);
    ASSERT_THAT(page.scores, SizeIs(2));
    EXPECT_EQ(page.scores[0].username, "Bob");
    EXPECT_EQ(page.scores[0].score, 500);
    EXPECT_GT(page.scores[0].gold, page.scores[1].gold);
    // Unlike `place`, this rank counts from 1.
    EXPECT_EQ(page.tournDetails.their_rank, 2);
    EXPECT_NE(bob.refusal(SAVE_SCORE, ann.play(daily, 900)), "") << "another player's battle";
}

TEST_F(Tournaments, ABattleIsPaidForAndCountedOnceHoweverOftenItIsPosted) {
    // Wednesday plus three days is Saturday, when the golden tournament is listed.
    now += 3 * 24h;
    const int golden = ann.tournament("Golden").value().id;
    EXPECT_THAT(ann.refusal("/game/v1/joinTournament", {{"tournId", golden}}), HasSubstr("golden tickets"));
    ann.own(0, 0, 7, 2);

    // The cannon is sold back before the first wave, for nothing lost and nothing learnt.
    const std::string log = "b|0.0|0,b|0.5|0,b|1.0|2,s|2.0|2|0,e|40.0|0,b|41.0|1,s|45.0|1|0,z|50.0|0,";
    // Both forms carry the score id of a single join, so they are two reports of one battle, the
    // second with a longer log.
    const TestForm first = with(ann.play(golden, 100, log), {{"step", 1}, {"deductFee", 0}});
    const TestForm final =
        with(first, {{"step", 2}, {"deductFee", 1}, {"shotsFired", 150}, {"actions", log + "g|50.0|10,b|51.0|0,"}});
    // Repeats both posts and ends with the outdated one, which must not undo the final figures.
    // Each round also asks to buy lives, yet only one purchase is charged.
    for (const TestForm& post : {first, first, final, final, first}) {
        ann.ask(SAVE_SCORE, post);
        ann.ask("/game/v1/buyLivesWithGems", {{"tournId", golden}});
    }
    EXPECT_EQ(ann.details().goldenTickets, 1);
    EXPECT_EQ(ann.details().gems, 7 - content.battle.continueLivesGemCost);
    EXPECT_EQ(ann.stats().totalGamesPlayed, 1);
    EXPECT_EQ(ann.stats().shotsFired, 150);
    std::vector<int> experience(Towers::COUNT);
    // Three builds of kind 0 and one of kind 1 in the final log, counted once; the cannon that was
    // sold back early earns nothing.
    experience[Towers::PELLET_TOWER] = 3;
    experience[Towers::RAPID_TOWER] = 1;
    EXPECT_EQ(ann.belongings().towerExperience, experience);

    // Both joins pass with a single ticket left, because the ticket is taken when a score is
    // saved. The second battle uses it up and the third is refused.
    const TestForm second = ann.play(golden, 200), third = ann.play(golden, 300);
    EXPECT_THAT(ann.refusal("/game/v1/buyLivesWithGems", {{"tournId", golden}}), HasSubstr("enough gems"));
    ann.ask(SAVE_SCORE, second);
    EXPECT_THAT(ann.refusal(SAVE_SCORE, third), HasSubstr("golden tickets"));
}

TEST_F(Tournaments, AnEndedTournamentIsSettledOnceIntoMailAndHistory) {
    std::string log;
    // Adds one `k` entry for each enemy in the BUZZ count, which the history below reports as one
    // wave out of 50.
    for (int enemy = 0; enemy < content.waves.enemies[Enemies::BUZZ].count; ++enemy)
        log += enemy == 0 ? "x|1.0|0|0,k|1.0|1|0," : "k|1.0|0|0,";
    ann.ask(SAVE_SCORE, ann.play(daily, 100, log));
    bob.ask(SAVE_SCORE, bob.play(daily, 200));
    // Joined in time but posted only after the end.
    const TestForm late = ann.play(daily, 999);
    // Ann's 100 is behind Bob's 200, so her row is at index 1. Its prizes are noted now to compare
    // with what the mail pays.
    const TournamentScore promised = details(ann, daily).scores.at(1);
    const auto history = [&] {
        return bob.ask<UserGameHistory>("/user/v1/getUserGameHistory", {{"userId", ann.id}}).gameHistory;
    };

    // The last second of the day, when nothing is settled yet; one second later the tournament is
    // over.
    now = std::chrono::floor<std::chrono::days>(now) + 24h - 1s;
    EXPECT_THAT(history(), IsEmpty());
    now += 1s;
    EXPECT_THAT(ann.refusal(SAVE_SCORE, late),
                AllOf(HasSubstr("ended"), HasSubstr("tournament ends to submit a score")));
    EXPECT_THAT(ann.refusal("/game/v1/joinTournament", {{"tournId", daily}}), HasSubstr("ended"));
    EXPECT_THAT(ann.refusal("/game/v1/buyLivesWithGems", {{"tournId", daily}}), HasSubstr("ended"));
    EXPECT_EQ(ann.details().gems, content.economy.startingGems) << "a continue that could not count";
    ASSERT_THAT(history(), SizeIs(1));
    EXPECT_EQ(history()[0].prizeInfo.place, 1);
    EXPECT_EQ(history()[0].wavesCompleted, "1 / 50");
    ASSERT_THAT(ann.mail(), SizeIs(1));
    // Two entries, although Ann joined twice: her second battle was never saved.
    EXPECT_EQ(fromJson<TournamentEndedData>(ann.mail()[0].messageData).value().numEntries, 2);

    // Known balances, so that the sums after the claim show just the prize and the level-up gold.
    ann.own(50, 10, 0);
    const auto won = ann.ask<ClaimPrizeResponse>("/mail/v1/claimPrizes", {{"messageId", ann.mail()[0].id}});
    EXPECT_EQ(won.gold, promised.gold);
    EXPECT_EQ(won.exp, 50 + promised.exp);
    EXPECT_EQ(won.level, levelForExp(won.exp));
    // One point for each level gained from level 1: reaching level 3 would give 2.
    EXPECT_EQ(won.levelUpPoints, won.level - 1);
    EXPECT_GT(won.levelUpGold, 0);
    EXPECT_EQ(ann.details().gold, 10 + won.gold + won.levelUpGold);
    EXPECT_EQ(ann.details().goldenTickets, promised.goldenTickets);

    now -= 1h;
    EXPECT_FALSE(ann.tournament("Daily")) << "a clock set back does not reopen it";
    now += 48h;
    // The claimed message is gone, and the days that passed did not settle the same tournament
    // again.
    EXPECT_THAT(ann.mail(), IsEmpty());
}

TEST_F(Tournaments, TicketsLapseWhenTheWeekendEndsEvenIfNobodyPlayed) {
    ann.own(0, 0, 0, 3);
    // The 14th is a Monday, so this is the last second of Sunday.
    now = std::chrono::sys_days{2028y / 2 / 14} - 1s;
    EXPECT_EQ(ann.details().goldenTickets, 3);
    now += 1s;
    EXPECT_EQ(ann.details().goldenTickets, 0);
    ann.own(0, 0, 0, 1);
    // From Monday to Tuesday no weekend ends, so the ticket stays; the two weeks added next do
    // pass one.
    now += 24h;
    EXPECT_EQ(ann.details().goldenTickets, 1);
    now += 14 * 24h;
    EXPECT_EQ(ann.details().goldenTickets, 0);
}

TEST_F(Tournaments, ABadScoreIsRefusedAndChangesNothing) {
    // One join serves the whole test. The same form is accepted at the end, which shows that no
    // refusal used up the battle.
    const TestForm good = ann.play(daily, 100, "b|0.0|0,");
    for (const auto& [field, value] : good) {
        TestForm missing = good;
        missing.erase(field);
        // The message has to name the missing field.
        EXPECT_THAT(ann.refusal(SAVE_SCORE, missing), HasSubstr(field));
        // A negative number, trailing text, a fraction, and a number too large for 32 bits. None
        // of them is a valid log either, so `actions` can go through the same loop.
        for (const char* bad : {"-1", "1x", "1.5", "99999999999"})
            EXPECT_NE(ann.refusal(SAVE_SCORE, with(good, {{field, bad}})), "") << field << " = " << bad;
    }
    // The first builds a kind that does not exist.
    const std::string badLogs[] = {
        fmt::format("b|0.0|{},", Towers::COUNT), "b|0.0,", "k|1.0|200|0,", "k|nan|0|0,", "u|1.0|0|5,", "?|1.0,", ",,"};
    for (const std::string& log : badLogs)
        EXPECT_THAT(ann.refusal(SAVE_SCORE, with(good, {{"actions", log}})), HasSubstr("log")) << log;
    // `2 << 20` is 2,097,152 characters, refused for length rather than for content.
    EXPECT_THAT(ann.refusal(SAVE_SCORE, with(good, {{"actions", std::string(2 << 20, 'k')}})), HasSubstr("too long"));

    // Joining alone does not count as a game played.
    EXPECT_EQ(ann.stats().totalGamesPlayed, 0);
    EXPECT_THAT(details(ann, daily).scores, IsEmpty());
    ann.ask(SAVE_SCORE, good);
}

} // namespace
} // namespace qorva::server
