/*
 * Words the star goals of arcade stages and judges them against a battle report. Both functions
 * switch on the goal's kind, which also decides how `value` is read: as an upper limit, a lower
 * limit or, for WITHOUT, a tower kind. CLEAR leaves the switch for the last return, and so would a
 * kind that has no case, so a new kind needs one in both functions.
 */
#include "server/rules/star_goals.h"

#include <fmt/format.h>

namespace qorva::server {
namespace {

// Only exactly 1 takes the singular, so 0 gives "0 lives".
std::string counted(int count, const char* one, const char* many) {
    return fmt::format("{} {}", count, count == 1 ? one : many);
}

std::string lives(int count) { return counted(count, "life", "lives"); }
std::string towers(int count) { return counted(count, "tower", "towers"); }
std::string waves(int count) { return counted(count, "wave", "waves"); }

} // namespace

std::string goalText(const Content& content, const ArcadeStage& stage, StarGoal goal) {
    switch (goal.kind) {
    case StarGoal::LIVES_LOST:
        return goal.value == 0 ? "Do not lose a life" : "Lose no more than " + lives(goal.value);
    case StarGoal::TOWERS_BUILT:
        return "Build no more than " + towers(goal.value);
    case StarGoal::EARLY_WAVES:
        return fmt::format("Send {} early", waves(goal.value));
    case StarGoal::SCORE:
        return fmt::format("Score {} points", goal.value);
    case StarGoal::TOWER_LEVEL:
        return fmt::format("Upgrade a tower to level {}", goal.value);
    case StarGoal::WITHOUT:
        return "Build no " + content.towerDetails.at(size_t(goal.value)).title;
    case StarGoal::CLEAR:
        break;
    }
    return "Survive all " + waves(stage.scenario.num_waves);
}

StarResult judgeGoal(StarGoal goal, const BattleReport& report) {
    // This has to come first: a battle given up at once has lost few lives and built few towers,
    // and would otherwise meet those limits.
    if (!report.cleared)
        return {false, "Stage not cleared"};
    switch (goal.kind) {
    case StarGoal::LIVES_LOST:
        // Limits include the value itself: with a goal of 3, losing 3 lives wins the star and
        // losing 4 does not.
        return {report.livesLost <= goal.value, "You lost " + lives(report.livesLost)};
    case StarGoal::TOWERS_BUILT:
        return {report.towersBuilt <= goal.value, "You built " + towers(report.towersBuilt)};
    case StarGoal::EARLY_WAVES:
        return {report.earlyWaves >= goal.value, fmt::format("You sent {} early", waves(report.earlyWaves))};
    case StarGoal::SCORE:
        return {report.score >= goal.value, fmt::format("You scored {}", report.score)};
    case StarGoal::TOWER_LEVEL:
        return {report.highestTowerLevel >= goal.value, fmt::format("You reached level {}", report.highestTowerLevel)};
    case StarGoal::WITHOUT: {
        // Looks at one tower kind's count, where TOWERS_BUILT above uses the report's overall
        // figure.
        const int built = report.builtByKind.at(size_t(goal.value));
        return {built == 0, built == 0 ? "You built none" : fmt::format("You built {}", built)};
    }
    case StarGoal::CLEAR:
        break;
    }
    // The check at the top has already settled this goal.
    return {true, "Stage cleared"};
}

} // namespace qorva::server
