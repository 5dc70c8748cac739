#pragma once

#include "core/records/relics.h"

namespace qorva {

inline constexpr int RELIC_SLOTS = 6;

/// How far a tower kind has come.
struct TowerProgress {
    TowerProgress(const TowerDetails& tower, int experience);

    int level = 1;
    bool isMaxLevel = false;
    /// The experience earned within this level, and all that the level takes.
    int earned = 0, span = 0;
    /// The gold that buys the rest.
    int costToUpgrade = 0;
};

} // namespace qorva
