/*
 * Works out what happened in a battle from the totals and the action log that a request carries.
 * `read` cuts the log at its commas, `Entry` checks the shape of each piece, and `note` counts it
 * into the report. One entry that cannot be read refuses the whole request. Entries must be taken
 * in order, since a sale counts differently once the first enemy has appeared.
 */
#include "server/rules/battle_report.h"

#include <algorithm>

namespace qorva::server {
namespace {

constexpr size_t LONGEST_LOG = 1 << 20;
constexpr int ENDING_CLEARED = 3;
constexpr const char* UNREADABLE = "The battle's log cannot be read.";

/// One "code|time|value|value" of the log.
class Entry {
public:
    explicit Entry(std::string_view text) : pieces(split(text, '|')) {
        // The count of pieces is tested first, since the later tests index into them.
        if (pieces.size() < 2 || pieces.size() > 4 || pieces[0].size() != 1 ||
            parseNumber<float>(pieces[1]).value_or(-1) < 0)
            throw Refusal{UNREADABLE};
    }

    char code() const { return pieces[0][0]; }
    size_t first(size_t limit) const { return valueAt(2, limit); }
    size_t second(size_t limit) const { return valueAt(3, limit); }

private:
    size_t valueAt(size_t index, size_t limit) const {
        // A missing or unreadable value becomes `limit`, which the next test refuses. What is
        // returned is therefore below `limit` and can serve as an index.
        const size_t value = index < pieces.size() ? parseNumber<size_t>(pieces[index]).value_or(limit) : limit;
        if (value >= limit)
            throw Refusal{UNREADABLE};
        return value;
    }

    std::vector<std::string_view> pieces;
};

void note(const Entry& entry, BattleReport& report, bool& wavesBegun) {
    switch (entry.code()) {
    case Actions::SPAWN_ENEMY:
        wavesBegun = true;
        break;
    case Actions::ENEMY_REACH_GOAL:
        // The enemy costs a life, and is also gone from its wave just as a killed one is.
        ++report.livesLost;
        [[fallthrough]];
    case Actions::KILL_ENEMY:
        ++report.enemiesGoneByWave[entry.first(MAX_WAVES)];
        break;
    case Actions::BUILD_TOWER:
        ++report.builtByKind[entry.first(Towers::COUNT)];
        break;
    case Actions::SELL_TOWER:
        // Before the first enemy a sale takes the building back. Later the tower still counts as
        // built.
        if (int& built = report.builtByKind[entry.first(Towers::COUNT)]; !wavesBegun && built > 0)
            --built;
        break;
    // A logged 0 means that level 1 became level 2, hence the 2 added. The limit refuses an
    // upgrade from the top level.
    case Actions::UPGRADE_TOWER:
        // The log has the level before the upgrade, counted from 0.
        report.highestTowerLevel = std::max(report.highestTowerLevel, int(entry.second(TOWER_LEVELS - 1)) + 2);
        break;
    case Actions::SENT_WAVE_EARLY:
        ++report.earlyWaves;
        break;
    case Actions::GAME_OVER:
        // Endings 0 to 3 are accepted and only 3 is a win. With several such entries the last one
        // decides.
        report.cleared = entry.first(ENDING_CLEARED + 1) == ENDING_CLEARED;
        break;
    // Nothing to count, but they must be listed or the default would refuse them.
    case Actions::BUY_MORE_LIVES_GEMS:
    case Actions::BUY_MORE_LIVES_VIDEO:
    case Actions::QUIT_GAME:
        break;
    default:
        throw Refusal{UNREADABLE};
    }
}

} // namespace

BattleReport BattleReport::read(const Fields& fields) {
    // The values fill the report's first members by position, so their order must match the
    // declaration.
    BattleReport report{fields.number("score"), fields.number("shotsFired"), fields.number("creepsKilled"),
                        fields.number("towersBuilt"), fields.number("towersSold")};
    std::string_view log = fields.text("actions", LONGEST_LOG);
    log.remove_suffix(log.ends_with(',') ? 1 : 0);
    bool wavesBegun = false;
    for (const std::string_view entry : split(log, ','))
        note(Entry{entry}, report, wavesBegun);
    return report;
}

int BattleReport::wavesCompleted(const std::vector<WaveData>& waves) const {
    int completed = 0;
    // With 10 enemies to spawn, 8 killed and 2 at the goal complete the wave.
    for (size_t wave = 0; wave < waves.size(); ++wave)
        completed += enemiesGoneByWave.at(wave) >= waves[wave].numToSpawn;
    return completed;
}

} // namespace qorva::server
