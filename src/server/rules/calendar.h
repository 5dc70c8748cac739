#pragma once

#include "server/call.h"

// Nothing runs on a timer: each request first does what has fallen due, so the server may be off for any time.
namespace qorva::server {

/// One tournament, running or ended.
struct Contest {
    int id = 0;
    TournamentRules rules;
    Time endsAt;
    bool ended = false;
};

/// Makes tournament 1 agree with the content.
void openTutorial(Database& db, const Content& content);

/// Settles the tournaments that have ended, and lets last week's golden tickets lapse.
void catchUpWithClock(Call& call);

/// With the tutorial last.
std::vector<Contest> runningContests(Call& call);

/// Refuses an unknown id.
Contest findContest(Call& call, int id);

/// Places count from 0.
Prizes prizeForPlace(const Economy& economy, const TournamentRules& rules, int place);

/// A day's id among the daily rewards, as in 20260309.
int dailyRewardId(std::chrono::year_month_day date);
std::chrono::year_month_day today(const Call& call);

} // namespace qorva::server
