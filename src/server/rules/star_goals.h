#pragma once

#include "core/records/arcade.h"
#include "server/rules/battle_report.h"

namespace qorva::server {

std::string goalText(const Content& content, const ArcadeStage& stage, StarGoal goal);

/// No star is won without clearing the stage.
StarResult judgeGoal(StarGoal goal, const BattleReport& report);

} // namespace qorva::server
