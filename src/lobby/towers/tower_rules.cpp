/*
 * Works out which relics sit on a tower and what they add to it. `relicsOnTower` puts the relics
 * of one type in order, and the bonus sum and the place among duplicates both rest on that order,
 * since each further relic of a type counts half as much as the one before. `towersFit` is the
 * check on freshly loaded data that lets the towers menu index it by tower and slot.
 */
#include "lobby/towers/tower_rules.h"

#include "core/data_manager.h"
#include "core/records/tower_kinds.h"

namespace qorva {
namespace {

bool towerFits(const TowerDetails& tower) {
    const std::vector<int>& thresholds = tower.expToLevel;
    // Sorted thresholds with a first one of at least 0 are never negative; equal neighbours pass.
    // The menu reads an unlock level for each slot with `at`, which would throw on a shorter list.
    return !thresholds.empty() && thresholds.front() >= 0 && std::ranges::is_sorted(thresholds) &&
           tower.goldCostPerExp.size() >= thresholds.size() && std::ssize(tower.unlockRuneLevels) >= RELIC_SLOTS;
}

// An index into `baseGameUpgrades`, or nothing. Aura towers get neither damage nor fire rate, and
// the teleport tower gets fire rate but no damage.
std::optional<int> powerUpFor(int tower, int relicType) {
    const bool attacks = towerKind(tower).aura == TowerKind::Aura::NONE;
    if (relicType == RelicType::ATTACK_DAMAGE && attacks && tower != Towers::TELEPORT_TOWER)
        return PowerUp::DAMAGE;
    if (relicType == RelicType::ATTACK_SPEED && attacks)
        return PowerUp::FIRE_RATE;
    if (relicType == RelicType::UPGRADE_SPEED)
        return PowerUp::UPGRADE_SPEED;
    if (relicType == RelicType::SELL_SPEED)
        return PowerUp::SELL_SPEED;
    return std::nullopt;
}

/// In the order they count: the highest level first, and among equals the newest.
std::vector<UserRelicData> relicsOnTower(int tower, int relicType) {
    // A copy, since erasing and sorting must not touch the player's own list.
    std::vector<UserRelicData> relics = ownedRelics();
    std::erase_if(relics, [&](const auto& relic) { return relic.assignedToTower != tower || relic.type != relicType; });
    std::ranges::sort(relics, std::greater{}, [](const auto& relic) { return std::pair{relic.level, relic.id}; });
    return relics;
}

} // namespace

bool towersFit(const AllTowerAndRelicData& data) {
    bool anyTower = false;
    for (int kind = 0; kind < std::ssize(data.towerDetails); ++kind) {
        const TowerDetails& tower = data.towerDetails[size_t(kind)];
        // An entry without a tower is a gap: it keeps the later ids equal to their indexes, and
        // nothing else in it is checked.
        if (tower.id == Towers::NONE)
            continue;
        if (tower.id != kind || kind >= Towers::COUNT || kind >= std::ssize(data.towerExperience) || !towerFits(tower))
            return false;
        anyTower = true;
    }
    // A list of gaps alone does not fit: `TowersMenu::stepToTower` would look for a tower forever.
    return anyTower;
}

UserRelicData relicInSlot(int tower, int pos) {
    const auto found = std::ranges::find_if(
        ownedRelics(), [&](const auto& relic) { return relic.assignedToTower == tower && relic.towerPosition == pos; });
    return found == ownedRelics().end() ? NO_RELIC : *found;
}

// Bonuses of 8, 8 and 4 give 8 + 4 + 1 = 13. The power-up is then added whole, not halved, and one
// that lies past the end of the list counts as nothing.
float totalBonus(int tower, int relicType) {
    float total = 0;
    int duplicates = 0;
    for (const UserRelicData& relic : relicsOnTower(tower, relicType))
        total += std::ldexp(relicBonus(relic), -duplicates++);

    const std::vector<float>& powerUps = dataStore().allTowerAndRelicData.baseGameUpgrades;
    if (const auto index = powerUpFor(tower, relicType); index && *index < std::ssize(powerUps))
        total += powerUps[size_t(*index)];
    return total;
}

// 0 for the relic that counts in full. One that is not on the tower gets the number of relics that
// are.
int placeAmongDuplicates(const UserRelicData& applied) {
    const auto relics = relicsOnTower(applied.assignedToTower, applied.type);
    return int(std::ranges::find(relics, applied.id, &UserRelicData::id) - relics.begin());
}

int determineDeminishingReturnValue(const UserRelicData& candidate, int tower, int pos) {
    // The relic now at `pos` is left out, as the candidate would replace it, and equals count as
    // ahead. With levels 5, 3 and 2 in other slots, a candidate of level 3 has two before it.
    return int(std::ranges::count_if(relicsOnTower(tower, candidate.type), [&](const UserRelicData& other) {
        return other.towerPosition != pos && other.level >= candidate.level;
    }));
}

float diminishedBonus(const UserRelicData& relic, int duplicates) {
    // A bonus of 5.25 behind two duplicates is 1.3125, which is cut to 1.31.
    return std::floor(std::ldexp(relicBonus(relic), -duplicates) * 100) / 100;
}

} // namespace qorva
