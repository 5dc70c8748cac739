/*
 * Turns a tower's experience into its level, the progress within it and the gold to finish it.
 */
#include "core/records/tower_progress.h"

#include <algorithm>
#include <limits>

namespace qorva {

TowerProgress::TowerProgress(const TowerDetails& tower, int experience) {
    const std::vector<int>& thresholds = tower.expToLevel;
    experience = std::max(experience, 0);
    const auto reached = size_t(std::ranges::upper_bound(thresholds, experience) - thresholds.begin());
    level = int(reached) + 1;
    isMaxLevel = reached == thresholds.size();

    // At the top level the last span is shown, full: with thresholds 100 and 300, 350 experience
    // gives level 3, 200 of 200 earned and cost 0.
    const size_t shown = isMaxLevel ? reached - 1 : reached;
    const int levelStart = shown == 0 ? 0 : thresholds.at(shown - 1);
    span = thresholds.at(shown) - levelStart;
    earned = std::min(experience - levelStart, span);
    const int64_t cost = int64_t{tower.goldCostPerExp.at(shown)} * (span - earned);
    costToUpgrade = int(std::clamp<int64_t>(cost, 0, std::numeric_limits<int>::max()));
}

} // namespace qorva
