/*
 * Lists tournaments, lets players join and continue battles, and keeps each player's best score
 * per tournament. Joining checks the conditions and begins a battle, whose id comes back later as
 * scoreId in saveScore, where the ticket fee is paid. Places are never stored: they are counted
 * from the scores table whenever they are needed, with ties going to the earlier battle. Arcade
 * stages share two of the requests, which therefore look the id up among the stages first.
 */
#include "core/records/progression.h"
#include "core/records/wire.h"
#include "server/routes.h"
#include "server/rules/battles.h"
#include "server/rules/calendar.h"
#include "server/rules/island.h"
#include "server/rules/wallet.h"
#include "server/rules/waves.h"

namespace qorva::server {
namespace {

constexpr int STANDINGS_SENT = 100;
constexpr const char* TOO_LATE =
    "This tournament has ended.  You must finish your game before the tournament ends to submit a score.";

Contest requestedContest(Call& call) { return findContest(call, call.fields.number("tournId")); }

// The tutorial's tournament has a configuration of its own, and the others are built from their
// scenario.
Config configOf(Call& call, const Contest& contest) {
    return contest.id == TUTORIAL_TOURNAMENT_ID ? makeTutorialConfig(call.content)
                                                : makeConfig(call.content, contest.rules.scenario);
}

int entriesIn(Call& call, int tournId) {
    return call.db.number("SELECT count(*) FROM scores WHERE tournament = ?", tournId);
}

struct Standing {
    int score = 0;
    /// Counted from 0.
    int place = 0;
};

// The place is the number of scores ahead: higher ones, and equal ones from an earlier battle.
// With 90 from battle 4, 70 from battle 5 and 70 from battle 8, the player of battle 8 has place
// 2. Empty when the player has no score here.
std::optional<Standing> ownStanding(Call& call, int tournId) {
    const auto best = call.db.row<int, int>("SELECT score, battle FROM scores WHERE player = ? AND tournament = ?",
                                            call.player, tournId);
    if (!best)
        return std::nullopt;
    const auto [score, battle] = *best;
    return Standing{score, call.db.number("SELECT count(*) FROM scores WHERE tournament = ?1 AND score >= ?2 "
                                          "AND (score > ?2 OR battle < ?3)",
                                          tournId, score, battle)};
}

Tournament listing(Call& call, const Contest& contest) {
    Tournament shown = describe(contest.id, contest.rules.scenario);
    shown.min_level = contest.rules.minLevel;
    shown.max_level = contest.rules.maxLevel;
    shown.entry_fee_gt = contest.rules.ticketFee;
    shown.num_players = entriesIn(call, contest.id);
    // Ranks are shown counting from 1. Without a score the rank keeps its default.
    if (const std::optional<Standing> own = ownStanding(call, contest.id))
        shown.their_rank = own->place + 1;
    shown.end_time = formatWireTime(contest.endsAt);
    shown.current_time = formatWireTime(call.now);
    return shown;
}

RunningTounaments getTournamentList(Call& call) {
    RunningTounaments reply;
    for (const Contest& contest : runningContests(call))
        reply.tournaments.push_back(listing(call, contest));
    return reply;
}

TournDetails getTournamentLobbyDetails(Call& call) {
    const Contest contest = requestedContest(call);
    TournDetails reply{{}, listing(call, contest)};
    // This must sort as ownStanding counts, higher score first and then earlier battle, or the
    // list and the player's own rank would disagree.
    for (const auto& [player, name, exp, score] : call.db.rows<int, std::string, int, int>(
             "SELECT player, name, exp, score FROM scores JOIN players ON players.id = player "
             "WHERE tournament = ? ORDER BY score DESC, battle LIMIT ?",
             contest.id, STANDINGS_SENT)) {
        // The number of rows already added is this row's place: 0 for the winner, 1 for the next.
        const Prizes prizes = prizeForPlace(call.content.economy, contest.rules, int(reply.scores.size()));
        reply.scores.push_back(
            {player, name, levelForExp(exp), 0, score, prizes.exp, prizes.gold, prizes.goldenTickets});
    }
    return reply;
}

JoinTournamentResponse joinTournament(Call& call) {
    const Contest contest = requestedContest(call);
    const TournamentRules& rules = contest.rules;
    const Wallet wallet = walletOf(call);
    refuseUnless(!contest.ended, "Tournament has ended");
    refuseUnless(wallet.level >= rules.minLevel, "Your level is not high enough to enter this tournament");
    // A highest level of 0 means that there is no upper limit.
    refuseUnless(rules.maxLevel == 0 || wallet.level <= rules.maxLevel,
                 "Your level is too high to enter this tournament");
    // The tickets are only checked here. Nothing is taken until saveScore.
    refuseUnless(wallet.goldenTickets >= rules.ticketFee, "You need more golden tickets to enter");
    return beginBattle(call, contest.id);
}

/// Arcade stages are loaded this way too.
TournDetailsResponse getTournamentGameDetails(Call& call) {
    // An id that belongs to a stage is answered here and never reaches findContest.
    const auto stage = call.content.stages.find(call.fields.number("tournId"));
    if (stage != call.content.stages.end())
        return {{}, makeConfig(call.content, stage->second.scenario)};
    return {{}, configOf(call, requestedContest(call))};
}

/// Where the player will stand once this score is saved.
GameResultsResponse getGameResults(Call& call) {
    const int tournId = requestedContest(call).id, score = call.fields.number("score");
    const std::optional<Standing> own = ownStanding(call, tournId);
    // A saved score at least as good will stay, and so will its place. Otherwise the scores that
    // equal or beat the new one are counted, since a tie ranks behind the older battle: 80 against
    // 90, 80 and 60 gives place 2, counted from 0.
    const int place =
        own && own->score >= score
            ? own->place
            : call.db.number("SELECT count(*) FROM scores WHERE tournament = ? AND score >= ?", tournId, score);
    // A player without a score will add one entry by saving.
    return {{}, place, entriesIn(call, tournId) + (own ? 0 : 1)};
}

/// A battle is continued only once, so asking again is a retry and costs nothing.
BuyLivesWithGemsResponse buyLivesWithGems(Call& call) {
    const int tournId = call.fields.number("tournId");
    const int battle = latestBattle(call, tournId);
    // Arcade stages never end, but the score of a tournament that has would be refused, and the gems wasted.
    refuseUnless(call.content.stages.contains(tournId) || !findContest(call, tournId).ended, TOO_LATE);
    // The condition on bought_lives lets only the first request change the row, and the gems are
    // taken only when a row was changed.
    if (call.db.run("UPDATE battles SET bought_lives = 1 WHERE id = ? AND NOT bought_lives", battle))
        payGems(call, call.content.battle.continueLivesGemCost);
    return {{}, call.content.battle.continueLivesGemsAmount};
}

/// The fee is taken with a battle's first score, so that a join whose answer was lost costs nothing.
SaveScoreResponse saveScore(Call& call) {
    const Contest contest = requestedContest(call);
    const BattleReport report = BattleReport::read(call.fields);
    const int battle = call.fields.number("scoreId");
    // These two must be well formed, but what has been paid and counted is the server's to know.
    call.fields.number("step", 1, 2);
    call.fields.flag("deductFee");

    // The battle must match the player and the tournament as well as the id. An empty result means
    // that there is no such battle, while false means one that has not been reported yet.
    const std::optional<bool> reported = call.db.find<bool>(
        "SELECT reported FROM battles WHERE id = ? AND player = ? AND tournament = ?", battle, call.player, contest.id);
    refuseUnless(reported.has_value(), "You have not joined this tournament.");
    refuseUnless(!contest.ended, TOO_LATE);
    if (!*reported)
        payTickets(call, contest.rules.ticketFee);
    countBattle(call, battle, report);
    // Only a higher score replaces the saved one. A repeated or lower report leaves the whole row
    // alone, including the battle number that settles ties.
    call.db.run("INSERT INTO scores (player, tournament, score, battle, waves) VALUES (?1, ?2, ?3, ?4, ?5) "
                "ON CONFLICT DO UPDATE SET score = ?3, battle = ?4, waves = ?5 WHERE ?3 > score",
                call.player, contest.id, report.score, battle, report.wavesCompleted(configOf(call, contest).waves));
    return {};
}

} // namespace

void addTournamentRoutes(Routes& routes) {
    routes.add("/game/v1/getTournamentList", getTournamentList);
    routes.add("/game/v1/getTournamentLobbyDetails", getTournamentLobbyDetails);
    // The scores request gets the whole lobby answer.
    routes.add("/game/v1/getTournamentScores", getTournamentLobbyDetails);
    routes.add("/game/v1/joinTournament", joinTournament);
    routes.add("/game/v1/getTournamentGameDetails", getTournamentGameDetails);
    routes.add("/game/v1/getGameResults", getGameResults);
    routes.add("/game/v1/buyLivesWithGems", buyLivesWithGems);
    routes.add("/game/v1/saveScore", saveScore);
}

} // namespace qorva::server
