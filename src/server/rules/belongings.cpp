/*
 * Reads and writes what a player owns in the database: power-up levels, tower experience, relics
 * and mail. The tables hold plain levels and types, which are turned into bonuses through the
 * content's current value lists each time they are asked for. Queries act on `call.player` unless
 * a player id is passed in, so that must be set first.
 */
#include "server/rules/belongings.h"

#include "core/records/wire.h"

namespace qorva::server {

std::vector<int> powerUpLevels(Call& call, int player) {
    std::vector<int> levels(PowerUp::COUNT);
    // Ids count from 1 and indices from 0, so id 3 lands at index 2. A power-up without a row
    // stays at level 0, and a row whose id the content does not list is skipped.
    for (const auto& [id, level] :
         call.db.rows<int, int>("SELECT power_up, level FROM power_ups WHERE player = ?", player)) {
        // The content may have been retuned since the points were spent.
        const auto item = std::ranges::find(call.content.powerUps, id, &GameUpgradeItem::id);
        // A stored level 5 counts as 3 when the content now lists only three values, which keeps
        // the lookup in powerUpValues within the list.
        if (item != call.content.powerUps.end())
            levels.at(size_t(id - 1)) = std::min(level, int(item->upgradeValues.size()));
    }
    return levels;
}

std::vector<float> powerUpValues(Call& call) {
    const std::vector<int> levels = powerUpLevels(call, call.player);
    std::vector<float> values(PowerUp::COUNT);
    // Level 2 reads the second value, at index 1. Level 0 has no value and leaves the bonus at 0.
    for (const GameUpgradeItem& item : call.content.powerUps)
        if (const auto index = size_t(item.id - 1); levels[index] > 0)
            values[index] = item.upgradeValues.at(size_t(levels[index] - 1));
    return values;
}

std::vector<int> towerExperience(Call& call) {
    std::vector<int> byKind(Towers::COUNT);
    for (const auto& [tower, exp] :
         call.db.rows<int, int>("SELECT tower, exp FROM tower_exp WHERE player = ?", call.player))
        byKind.at(size_t(tower)) = exp;
    return byKind;
}

void addTowerExperience(Call& call, int tower, int exp) {
    // The first call for a player and tower inserts the row. Later ones conflict on that primary
    // key and add to it instead.
    call.db.run("INSERT INTO tower_exp VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET exp = exp + ?3", call.player,
                tower, exp);
}

std::vector<UserRelicData> ownedRelics(Call& call) {
    std::vector<UserRelicData> relics;
    for (const auto& [id, level, type, tower, slot] : call.db.rows<int, int, int, int, int>(
             "SELECT id, level, type, tower, slot FROM relics WHERE player = ? ORDER BY id", call.player))
        relics.push_back({id, level, type, tower, slot});
    return relics;
}

UserRelicData ownedRelic(Call& call, int id) {
    // Only the player's own relics are searched, so another player's relic is refused just like an
    // unknown id.
    const std::vector<UserRelicData> relics = ownedRelics(call);
    const auto found = std::ranges::find(relics, id, &UserRelicData::id);
    refuseUnless(found != relics.end(), "You do not own that relic.");
    return *found;
}

UserRelicData giveRelic(Call& call, int type, int level, int tower, int slot) {
    const int id =
        call.db.number("INSERT INTO relics (player, type, level, tower, slot) VALUES (?, ?, ?, ?, ?) RETURNING id",
                       call.player, type, level, tower, slot);
    return {id, level, type, tower, slot};
}

std::vector<std::string> relicBonusRows(const Content& content, std::vector<UserRelicData> relics) {
    // The highest level comes first so that it counts in full and the halving falls on the lower
    // ones. The list was passed by value, so the caller's order stays as it was.
    std::ranges::sort(relics, std::greater{}, &UserRelicData::level);
    std::vector<std::string> rows;
    for (int tower = 0; tower < Towers::COUNT; ++tower) {
        std::array<float, RelicType::COLUMNS> bonuses{};
        std::array<int, RelicType::COUNT> counted{};
        for (const UserRelicData& relic : relics) {
            if (relic.assignedToTower != tower)
                continue;
            const auto type = size_t(relic.type);
            const float full = content.relics.at(type).upgradeValues.at(size_t(relic.level - 1));
            // Multiplies by 1, then 1/2, then 1/4: three relics of one type worth 8 each give 8 +
            // 4 + 2 = 14. The count is kept per type and starts afresh for each tower, so
            // different types do not weaken each other.
            bonuses[type] += std::ldexp(full, -counted[type]++);
        }
        rows.push_back(formatRelicRow(bonuses));
    }
    return rows;
}

int mailCount(Call& call) { return call.db.number("SELECT count(*) FROM mail WHERE player = ?", call.player); }

void sendMail(Call& call, int player, int messageType, const std::string& data) {
    call.db.run("INSERT INTO mail (player, type, data) VALUES (?, ?, ?)", player, messageType, data);
}

} // namespace qorva::server
