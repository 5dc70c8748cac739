/*
 * Shows public facts about players: lifetime statistics, past tournaments and the two global
 * leaderboards. The first two accept any existing player's id through requestedPlayer, not only
 * the caller's. Levels are not stored but worked out from experience each time, and nothing here
 * writes to the database.
 */
#include "core/records/progression.h"
#include "server/routes.h"
#include "server/rules/calendar.h"

#include <fmt/format.h>

namespace qorva::server {
namespace {

constexpr int HISTORY_ROWS = 50;

// Refuses an unknown id up front, so that getUserGameStats can take the player's row for granted.
int requestedPlayer(Call& call) {
    const int player = call.fields.number("userId");
    refuseUnless(call.db.find<int>("SELECT id FROM players WHERE id = ?", player).has_value(),
                 "There is no such player.");
    return player;
}

GameStatData getUserGameStats(Call& call) {
    const int player = requestedPlayer(call);
    const auto [exp, joinedAt, seenAt] =
        call.db.row<int, Time, Time>("SELECT exp, joined_at, seen_at FROM players WHERE id = ?", player).value();
    // Totals without a GROUP BY always give exactly one row, even for a player without battles, so
    // value cannot fail for want of a row. Only battles whose report has come in are counted.
    const auto [games, shots, kills, built, sold] =
        call.db
            .row<int, int, int, int, int>("SELECT count(*), sum(shots), sum(kills), sum(built), sum(sold) "
                                          "FROM battles WHERE player = ? AND reported",
                                          player)
            .value();
    const int rank =
        call.db.number("SELECT count(*) FROM players WHERE exp >= ?1 AND (exp > ?1 OR id < ?2)", exp, player);
    return {{},
            {.userId = player,
             .globalRank = rank,
             .level = levelForExp(exp),
             .totalExp = exp,
             .totalGamesPlayed = games,
             .shotsFired = shots,
             .creepsKilled = kills,
             .towersBuilt = built,
             .towersSold = sold,
             .qorvaSince = readableDate(joinedAt),
             .totalRelics = call.db.number("SELECT count(*) FROM relics WHERE player = ?", player),
             .lastOnline = readableDate(seenAt)}};
}

UserGameHistory getUserGameHistory(Call& call) {
    UserGameHistory reply{{}, requestedPlayer(call)};
    // Only settled tournaments are listed, the latest to end first. The tournament's id breaks
    // ties, so the order and the cut after 50 rows stay the same from one request to the next.
    for (const auto& [tournId, waves, prize] : call.db.rows<int, int, std::string>(
             "SELECT tournament, waves, prize FROM scores JOIN tournaments ON tournaments.id = tournament "
             "WHERE player = ? AND settled ORDER BY ends_at DESC, tournament DESC LIMIT ?",
             reply.userId, HISTORY_ROWS)) {
        // The scores row has only the result; the map, the end time and the ticket fee come from
        // the contest.
        const Contest contest = findContest(call, tournId);
        const Scenario& map = contest.rules.scenario;
        // The waves are sent as text, so 12 waves survived on a map of 30 read "12 / 30".
        reply.gameHistory.push_back({tournId, map.description, map.map_difficulty, map.map_data, map.grid_width,
                                     map.grid_height, map.start_positions, map.end_positions,
                                     readableDate(contest.endsAt), fmt::format("{} / {}", waves, map.num_waves),
                                     fromJson<PrizeInfo>(prize).value(), contest.rules.ticketFee > 0});
    }
    return reply;
}

// The statement must select id, name, experience and the ranked total, in that order. Experience
// is needed on both boards because the level shown comes from it.
std::vector<GlobalLeaderboardPosition> board(Call& call, const char* sql) {
    std::vector<GlobalLeaderboardPosition> positions;
    for (const auto& [id, name, exp, total] : call.db.rows<int, std::string, int, int>(sql))
        positions.push_back({id, name, levelForExp(exp), total});
    return positions;
}

GlobalLeaderBoardData getGlobalLeaderboardData(Call& call) {
    // It must be well formed, but the server knows the experience itself.
    call.fields.number("userExp");
    // On the first board experience is also the total, so it is selected twice. Players without
    // stars are left off the second. The last number is the most stars anyone can have: 40 stages
    // with 3 stars each would make it 120.
    return {{},
            board(call, "SELECT id, name, exp, exp FROM players ORDER BY exp DESC, id LIMIT 100"),
            board(call, "SELECT id, name, exp, stars FROM players WHERE stars > 0 ORDER BY stars DESC, id LIMIT 100"),
            int(call.content.stages.size()) * STARS_PER_STAGE};
}

} // namespace

void addProfileRoutes(Routes& routes) {
    routes.add("/user/v1/getUserGameStats", getUserGameStats);
    routes.add("/user/v1/getUserGameHistory", getUserGameHistory);
    routes.add("/game/v1/getGlobalLeaderboardData", getGlobalLeaderboardData);
}

} // namespace qorva::server
