/*
 * Lists the arcade's zones and stages, starts battles on them, and turns a battle report into
 * stars and prizes. A stage is known everywhere by the id built from its zone, number and
 * difficulty: it is the key of the content's map, of the player's rows in the stages table and of
 * the battle. A normal round goes from playArcadeStage, which checks the locks, to
 * getArcadeResults, which judges the report and books it on the final step. The stars booked there
 * open later stages and zones, and allow collectArcadeReward to pay a stage's side rewards.
 */
#include "server/routes.h"
#include "server/rules/battles.h"
#include "server/rules/island.h"
#include "server/rules/star_goals.h"
#include "server/rules/wallet.h"

namespace qorva::server {
namespace {

// getArcadeResults accepts steps 1 to 2, and only this one changes the player's progress.
constexpr int FINAL_STEP = 2;

int idOf(const ArcadeStage& stage) { return stageId(stage.zone, stage.number, stage.difficulty); }

// The ranges only bound each number by itself. A combination within them can still be absent from
// the content, so the lookup is checked as well.
const ArcadeStage& requestedStage(Call& call) {
    const auto found = call.content.stages.find(stageId(call.fields.number("zoneNumber", 1, MAX_ZONES),
                                                        call.fields.number("stageNumber", 1, MAX_STAGES),
                                                        call.fields.number("difficulty", 0, ARCADE_DIFFICULTIES - 1)));
    refuseUnless(found != call.content.stages.end(), "There is no such stage.");
    return found->second;
}

// Both ends are included. Callers rely on the ids of one difficulty being ordered by zone and then
// by number, with no other difficulty in between, so that one range covers a zone or a whole
// difficulty. SQL's sum over no rows is NULL, which has to arrive here as 0 for a player without
// stars.
int starsBetween(Call& call, int firstId, int lastId) {
    return call.db.number("SELECT sum(stars) FROM stages WHERE player = ? AND stage BETWEEN ? AND ?", call.player,
                          firstId, lastId);
}

int starsOn(Call& call, int id) { return starsBetween(call, id, id); }

// Keeps the order of the stage's goals. stageListing reads entries 0 to 2, so a stage needs three
// goals.
std::vector<std::string> goalTexts(const Content& content, const ArcadeStage& stage) {
    std::vector<std::string> texts;
    for (const StarGoal goal : stage.goals)
        texts.push_back(goalText(content, stage, goal));
    return texts;
}

Stage stageListing(Call& call, const ArcadeStage& stage) {
    const std::vector<std::string> goals = goalTexts(call.content, stage);
    Stage shown{.zoneNumber = stage.zone,
                .stageNumber = stage.number,
                .stageDifficulty = stage.difficulty,
                .description = stage.description,
                .tournId = idOf(stage),
                .rewardGold = stage.rewards.gold,
                .rewardGems = stage.rewards.gems,
                .rewardExp = stage.rewards.exp,
                .rewardGoldenTicket = stage.rewards.goldenTickets,
                .rewardTopType = stage.top.type,
                .rewardBottomType = stage.bottom.type,
                .rewardTopValue = stage.top.amount,
                .rewardBottomValue = stage.bottom.amount,
                .oneStarDesc = goals[0],
                .twoStarDesc = goals[1],
                .threeStarDesc = goals[2],
                .tournDetails = describe(idOf(stage), stage.scenario)};
    // A stage the player has no row for keeps the defaults of Stage. The selected columns must
    // stay in the same order as the members in the tie.
    if (const auto progress = call.db.row<int, int, int>(
            "SELECT stars, top_collected, bottom_collected FROM stages WHERE player = ? AND stage = ?", call.player,
            idOf(stage)))
        std::tie(shown.achievedStars, shown.rewardTopCollected, shown.rewardBottomCollected) = *progress;
    return shown;
}

// Builds the zones in one pass over the stages. Stage number 1 opens an entry and the stages after
// it add to the last entry, so the map must yield each zone's first stage before its others and
// keep the zone's stages together. Each difficulty of a zone gets an entry of its own.
ZoneData getArcadeZoneData(Call& call) {
    ZoneData reply;
    for (const auto& [id, stage] : call.content.stages) {
        if (stage.number == 1) {
            const ArcadeZone& zone = call.content.zones.at(size_t(stage.zone - 1));
            // The total starts at 0 and grows below by STARS_PER_STAGE for each stage, this first
            // one included. The player's own stars are summed here at once, up to the highest
            // stage number a zone can have.
            reply.zones.push_back({stage.zone, zone.name, stage.difficulty, zone.starsRequired, 0,
                                   starsBetween(call, id, stageId(stage.zone, MAX_STAGES, stage.difficulty))});
        }
        reply.zones.back().zoneStarsTotal += STARS_PER_STAGE;
    }
    return reply;
}

// Lists the zone's stages of all difficulties, locked ones too; the locks are checked only when a
// stage is played.
StageData getArcadeStageData(Call& call) {
    const int zone = call.fields.number("zoneNumber", 1, int(call.content.zones.size()));
    StageData reply;
    for (const auto& [id, stage] : call.content.stages)
        if (stage.zone == zone)
            reply.stages.push_back(stageListing(call, stage));
    return reply;
}

JoinTournamentResponse playArcadeStage(Call& call) {
    const ArcadeStage& stage = requestedStage(call);
    // Counts the stars of all zones, but on this difficulty alone, so stars won on difficulty 0 do
    // not help to unlock a zone on difficulty 1.
    const int stars =
        starsBetween(call, stageId(1, 1, stage.difficulty), stageId(MAX_ZONES, MAX_STAGES, stage.difficulty));
    refuseUnless(stars >= call.content.zones.at(size_t(stage.zone - 1)).starsRequired,
                 "You need more stars to unlock this zone.");
    // The first stage of a zone has no predecessor, so the lookup is skipped for it.
    refuseUnless(stage.number == 1 || starsOn(call, stageId(stage.zone, stage.number - 1, stage.difficulty)) > 0,
                 "You need to get at least 1 star in the previous stage to unlock this stage.");
    JoinTournamentResponse reply = beginBattle(call, idOf(stage));
    reply.starGoalsArray = goalTexts(call.content, stage);
    return reply;
}

// Writes nothing, so it can run on every step. Only the number of stars is compared, not which
// goals were met: a first attempt that meets goal 1 and a second that meets only goal 2 leave the
// stage at 1 star.
ArcadeGameResultsResponse judge(Call& call, const ArcadeStage& stage, const BattleReport& report) {
    ArcadeGameResultsResponse result{
        {}, judgeGoal(stage.goals[0], report), judgeGoal(stage.goals[1], report), judgeGoal(stage.goals[2], report)};
    result.previousStars = starsOn(call, idOf(stage));
    // The game adds the difference of the two to its totals, and a worse attempt takes no star away.
    result.achievedStars =
        std::max(result.previousStars, result.star1.achieved + result.star2.achieved + result.star3.achieved);
    return result;
}

/// Each new star pays its third of the stage's rewards.
ArcadeRewards bookStars(Call& call, const ArcadeStage& stage, int before, int after) {
    // The conflict branch sets the stars alone, so the flags for collected side rewards survive a
    // replay.
    call.db.run("INSERT INTO stages (player, stage, stars) VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET stars = ?3",
                call.player, idOf(stage), after);
    // Adding only the difference keeps this total in step with the player's rows in stages, and
    // spares the star leaderboard a sum.
    call.db.run("UPDATE players SET stars = stars + ? WHERE id = ?", after - before, call.player);
    // Subtracts two rounded-down running shares instead of rounding each star's pay, so the parts
    // always add up to the full reward. With 100 gold, the first star pays 33, the second 66 - 33
    // = 33 and the third 100 - 66 = 34; going from 0 to 3 at once pays 100. Without a new star the
    // result is 0. The product is 64 bits wide so that it cannot overflow before the division.
    const auto earned = [&](int64_t all) {
        return int(all * after / STARS_PER_STAGE - all * before / STARS_PER_STAGE);
    };
    const Prizes won = award(call, {earned(stage.rewards.exp), earned(stage.rewards.gold), earned(stage.rewards.gems),
                                    earned(stage.rewards.goldenTickets)});
    return {won.gold,        won.gems,        won.exp,           won.goldenTickets,
            won.levelUpGold, won.levelUpGems, won.levelUpPoints, won.levelsGained};
}

ArcadeGameResultsResponse getArcadeResults(Call& call) {
    const ArcadeStage& stage = requestedStage(call);
    const BattleReport report = BattleReport::read(call.fields);
    const int battle = latestBattle(call, idOf(stage));
    ArcadeGameResultsResponse result = judge(call, stage, report);
    // The earlier step shows the judged stars, but books nothing and leaves the rewards at their
    // defaults.
    if (call.fields.number("saveStep", 1, FINAL_STEP) != FINAL_STEP)
        return result;

    // The stored answer doubles as the mark that this battle has been booked. A repeated final
    // step gets that answer back, so it is not counted or paid twice. It also keeps the first star
    // difference, which judge can no longer work out once the new stars are in the table.
    const std::string booked =
        call.db.find<std::string>("SELECT arcade_answer FROM battles WHERE id = ?", battle).value();
    if (!booked.empty())
        return fromJson<ArcadeGameResultsResponse>(booked).value();
    countBattle(call, battle, report);
    result.rewards = bookStars(call, stage, result.previousStars, result.achievedStars);
    // Stored last, when the rewards are filled in, because a repeat returns exactly this text.
    call.db.run("UPDATE battles SET arcade_answer = ? WHERE id = ?", toJson(result), battle);
    return result;
}

ArcadeRewardResponse collectArcadeReward(Call& call) {
    const ArcadeStage& stage = requestedStage(call);
    const std::string& side = call.fields.text("rewardDirection", sizeof "bottom");
    // A side that is neither of the two becomes an empty SideReward, whose type has to be NONE for
    // the next check to refuse it.
    const SideReward reward = side == "top" ? stage.top : side == "bottom" ? stage.bottom : SideReward{};
    refuseUnless(reward.type != SideReward::NONE, "There is no reward there.");
    refuseUnless(starsOn(call, idOf(stage)) > 0, "You need at least 1 star on this stage to unlock its reward.");
    // Only top and bottom get past the check on the type, so the second statement is meant for
    // bottom alone.
    const char* collect =
        side == "top"
            ? "UPDATE stages SET top_collected = 1 WHERE player = ? AND stage = ? AND NOT top_collected"
            : "UPDATE stages SET bottom_collected = 1 WHERE player = ? AND stage = ? AND NOT bottom_collected";
    // One statement both tests and sets the flag. A second request changes no row and is refused
    // before anything is awarded.
    refuseUnless(call.db.run(collect, call.player, idOf(stage)), "You have already collected this reward.");

    // At most one of the three amounts differs from 0: a side reward of 5 gems becomes 0 gold, 5
    // gems and 0 tickets.
    const auto amountOf = [&](SideReward::Type type) { return reward.type == type ? reward.amount : 0; };
    const Prizes won = award(call, {.gold = amountOf(SideReward::GOLD),
                                    .gems = amountOf(SideReward::GEMS),
                                    .goldenTickets = amountOf(SideReward::GOLDEN_TICKET)});
    return {{}, stage.zone, stage.number, won.gold, won.gems, won.goldenTickets};
}

} // namespace

void addArcadeRoutes(Routes& routes) {
    routes.add("/arcade/v1/getArcadeZoneData", getArcadeZoneData);
    routes.add("/arcade/v1/getArcadeStageData", getArcadeStageData);
    routes.add("/arcade/v1/playArcadeStage", playArcadeStage);
    routes.add("/arcade/v1/getArcadeResults", getArcadeResults);
    routes.add("/arcade/v1/collectArcadeReward", collectArcadeReward);
}

} // namespace qorva::server
