/*
 * Derives tournament rounds from the clock by arithmetic and keeps their database rows in step
 * with it. Asking for the running contests creates the row of a round that has none yet, with its
 * rules copied in as JSON. Once a row's end has passed, catchUpWithClock ranks its scores, mails
 * the prizes and marks it settled. Later reads take the rules from the row; only the tutorial's
 * are refreshed from the content.
 */
#include "server/rules/calendar.h"

#include "server/rules/belongings.h"

namespace qorva::server {
namespace {

using namespace std::chrono;

// Rounds are counted from this Monday, so a weekly series with no offset starts on Mondays. NEVER
// is the tutorial's end, which keeps it from being settled, and the answer when no series takes
// tickets.
constexpr Time A_MONDAY = sys_days{1970y / January / 5}, NEVER = sys_days{2200y / January / 1};

// The division drops the remainder: for a weekly series without offset, day 17 gives round 2,
// which started on day 14.
int64_t roundsBegun(const Series& series, Time now) { return (now - A_MONDAY - series.offset) / series.every; }

Time startOfRound(const Series& series, int64_t round) { return A_MONDAY + series.offset + round * series.every; }

/// Nothing between one round's end and the next one's start.
std::optional<int> openCurrentRound(Call& call, const Series& series) {
    const int64_t round = roundsBegun(series, call.now);
    const Time start = startOfRound(series, round);
    if (call.now >= start + series.lasts)
        return std::nullopt;
    // Series and start time identify a round, and the table allows one row for each pair, so later
    // requests find the row that the first one made.
    if (const auto id =
            call.db.find<int>("SELECT id FROM tournaments WHERE series = ? AND starts_at = ?", series.name, start))
        return id;
    // The tutorial's row must exist before this runs. On an empty table max(id) is NULL, which
    // makes the outer max NULL too and loses the lower bound on ids. The rule sets take turns:
    // with three of them, round 7 uses index 1.
    return call.db.number("INSERT INTO tournaments (id, series, rules, starts_at, ends_at) "
                          "VALUES (max(?, (SELECT max(id) + 1 FROM tournaments)), ?, ?, ?, ?) RETURNING id",
                          FIRST_TOURNAMENT_ID, series.name, toJson(series.rounds[size_t(round) % series.rounds.size()]),
                          start, start + series.lasts);
}

void settle(Call& call, const Contest& contest) {
    // Equal scores are ordered by battle id, so every entry gets a place of its own.
    const auto standings =
        call.db.rows<int>("SELECT player FROM scores WHERE tournament = ? ORDER BY score DESC, battle", contest.id);
    const int entries = int(standings.size());
    int place = 0;
    for (const auto& [player] : standings) {
        const Prizes prizes = prizeForPlace(call.content.economy, contest.rules, place);
        // Settling mails and records the prizes but changes no balance in `players`.
        sendMail(call, player, MessageType::TOURNAMENT_ENDED,
                 toJson(TournamentEndedData{contest.id, contest.rules.scenario.description, place, entries, prizes}));
        call.db.run("UPDATE scores SET prize = ? WHERE player = ? AND tournament = ?",
                    toJson(PrizeInfo{place, entries, prizes}), player, contest.id);
        ++place;
    }
    // The mark takes the tournament out of catchUpWithClock's query, so its prizes are not mailed
    // again.
    call.db.run("UPDATE tournaments SET settled = 1 WHERE id = ?", contest.id);
}

/// When the next tournament that takes golden tickets will be over.
Time endOfTicketWeek(const Content& content, Time now) {
    Time soonest = NEVER;
    for (const Series& series : content.series) {
        // In the gap after a round this end is already past, and the next round's is used instead.
        // With rounds of 5 days every 7, day 6 gives day 12. Only the first rule set decides
        // whether a series takes tickets.
        const Time end = startOfRound(series, roundsBegun(series, now)) + series.lasts;
        if (series.rounds.front().ticketFee > 0)
            soonest = std::min<Time>(soonest, end > now ? end : end + series.every);
    }
    return soonest;
}

} // namespace

void openTutorial(Database& db, const Content& content) {
    db.run("INSERT INTO tournaments (id, series, rules, starts_at, ends_at) VALUES (?1, '', ?2, 0, ?3) "
           "ON CONFLICT DO UPDATE SET rules = ?2 WHERE rules != ?2",
           TUTORIAL_TOURNAMENT_ID, toJson(TournamentRules{content.tutorial.scenario}), NEVER);
}

void catchUpWithClock(Call& call) {
    for (const auto& [id] :
         call.db.rows<int>("SELECT id FROM tournaments WHERE NOT settled AND ends_at <= ? ORDER BY ends_at", call.now))
        settle(call, findContest(call, id));

    // The update matches only once the stored end has passed and then moves it on, so tickets are
    // cleared once for each period.
    if (call.db.run("UPDATE ticket_week SET ends_at = ? WHERE ends_at <= ?", endOfTicketWeek(call.content, call.now),
                    call.now))
        call.db.run("UPDATE players SET tickets = 0 WHERE tickets > 0");
}

std::vector<Contest> runningContests(Call& call) {
    std::vector<Contest> running;
    for (const Series& series : call.content.series)
        if (const std::optional<int> id = openCurrentRound(call, series))
            running.push_back(findContest(call, *id));
    // A clock that was set back can land in a round that is already settled.
    std::erase_if(running, [](const Contest& contest) { return contest.ended; });
    running.push_back(findContest(call, TUTORIAL_TOURNAMENT_ID));
    return running;
}

Contest findContest(Call& call, int id) {
    const auto found =
        call.db.row<std::string, Time, bool>("SELECT rules, ends_at, settled FROM tournaments WHERE id = ?", id);
    refuseUnless(found.has_value(), "There is no such tournament.");
    const auto& [rules, endsAt, settled] = *found;
    // `ended` is the settled flag, not a comparison of `endsAt` with the clock.
    return {id, fromJson<TournamentRules>(rules).value(), endsAt, settled};
}

Prizes prizeForPlace(const Economy& economy, const TournamentRules& rules, int place) {
    // With a falloff of 0.5, place 0 gets the full prize and place 2 gets 1 / (1 + 1), so 100 gold
    // becomes 50. Low places never drop below leastPrizeShare. Tickets are not scaled: the first
    // ticketPlaces places get them all, the rest none.
    const float share = std::max(economy.leastPrizeShare, 1 / (1 + economy.prizeFalloff * float(place)));
    const auto part = [&](int amount) { return int(std::lround(float(amount) * share)); };
    return {.exp = part(rules.firstPrize.exp),
            .gold = part(rules.firstPrize.gold),
            .gems = part(rules.firstPrize.gems),
            .goldenTickets = place < rules.ticketPlaces ? rules.firstPrize.goldenTickets : 0};
}

int dailyRewardId(year_month_day date) {
    return int{date.year()} * 10'000 + int(unsigned{date.month()} * 100 + unsigned{date.day()});
}

// Rounds down to midnight UTC, so the day changes then, whatever the player's time zone.
year_month_day today(const Call& call) { return floor<days>(call.now); }

} // namespace qorva::server
