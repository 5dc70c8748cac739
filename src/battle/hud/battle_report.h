#pragma once

#include "core/server_comm.h"

namespace qorva {

class BattleScene;

/// The battle's figures and its action log as they stand now.
BattleReport battleReport(const BattleScene& battle);

} // namespace qorva
