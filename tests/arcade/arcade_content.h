/*
 * Builds the zones and stages that the arcade tests put into server answers or straight into the
 * data store. Both lists run through one difficulty after another, and tests rely on that order:
 * zone index 3 is the first zone on the second difficulty, and stage index 2 is stage 3 on Easy.
 */
#pragma once

#include "core/records/arcade.h"

namespace qorva {

/// Three zones at three difficulties; on Easy they need 0, 10 and 30 stars and hold 12, 5 and 0.
inline std::vector<Zone> sampleZones() {
    std::vector<Zone> zones;
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        // As a factor this keeps the stars on Easy and makes them 0 at the other two difficulties.
        const int easy = difficulty == 0 ? 1 : 0;
        zones.push_back({1, "Meadow", difficulty, 0, 30, 12 * easy});
        zones.push_back({2, "Dunes", difficulty, 10, 30, 5 * easy});
        zones.push_back({3, "Peaks", difficulty, 30, 30, 0});
    }
    return zones;
}

/// Ten stages at three difficulties. On Easy the first has three stars and the second one.
inline std::vector<Stage> sampleStages() {
    // The number of cells has to equal width times height, here 9 = 3 * 3.
    const Tournament map{
        .description = "Clover Field", .map_data = {1, 1, 1, 0, 0, 0, 1, 1, 1}, .grid_width = 3, .grid_height = 3};
    std::vector<Stage> stages;
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        for (int number = 1; number <= 10; ++number) {
            const int stars = difficulty > 0 || number > 2 ? 0 : number == 1 ? 3 : 1;
            // The reward types follow from the number: stage 2 gets 0 on top and 2 at the bottom,
            // stage 3 gets 1 and 3. A tournId is the same at each difficulty, such as 103 for
            // stage 3.
            stages.push_back({.zoneNumber = 1,
                              .stageNumber = number,
                              .stageDifficulty = difficulty,
                              .description = "Hold the field.",
                              .tournId = 100 + number,
                              .rewardGold = 100,
                              .rewardExp = 50,
                              .rewardTopType = number % 2,
                              .rewardBottomType = number % 4,
                              .rewardTopValue = 75,
                              .rewardBottomValue = 4,
                              .oneStarDesc = "Survive",
                              .twoStarDesc = "Lose no life",
                              .threeStarDesc = "Sell nothing",
                              .achievedStars = stars,
                              .tournDetails = map});
        }
    }
    return stages;
}

} // namespace qorva
