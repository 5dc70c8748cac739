#pragma once

#include "core/records/tournament.h"
#include "server/call.h"
#include "server/rules/battle_report.h"

// What tournament and arcade battles have in common.
namespace qorva::server {

/// Opens a new attempt, whose id is the reply's `scoreId`.
JoinTournamentResponse beginBattle(Call& call, int tournId);

/// Refuses when the player has begun none there.
int latestBattle(Call& call, int tournId);

/// Counts the statistics and tower experience. A battle reported again adds only what has happened since.
void countBattle(Call& call, int battle, const BattleReport& report);

} // namespace qorva::server
