#pragma once

#include "core/records/tables.h"

#include <array>
#include <string_view>
#include <vector>

namespace qorva {

/// What sets one kind of tower apart. The rules of the game and of the server that treat kinds differently ask this,
/// never the order of the numbers in `Towers`.
struct TowerKind {
    /// What it does to the cells of its area, in place of a reload (`reload_seconds` in the content).
    enum class Aura { NONE, SLOW, BOOST };

    /// Its number in `Towers`, which is also its row in `TOWER_KINDS`.
    int id;
    /// As the content files name it.
    std::string_view name;
    /// Aims at an enemy and fires shots at it, which fly at the record's `projectileSpeed` (`shot_speed`).
    bool fires;
    /// Has a damage for each level (`damage`), which surge towers raise.
    bool damages;
    /// SLOW reads `slow_percent`, BOOST `boost_percent`; neither fires nor earns kills.
    Aura aura;
    /// Described by the content, built in battle and offered by maps and the editor.
    bool playable;
};

// clang-format off
inline constexpr std::array<TowerKind, Towers::COUNT> TOWER_KINDS{{
    // id                    name        fires  damages  aura                    playable
    {Towers::PELLET_TOWER,   "pellet",   true,  true,    TowerKind::Aura::NONE,  true},
    {Towers::RAPID_TOWER,    "rapid",    true,  true,    TowerKind::Aura::NONE,  true},
    {Towers::CANNON_TOWER,   "cannon",   true,  true,    TowerKind::Aura::NONE,  true},
    {Towers::SPIKE_TOWER,    "spike",    false, true,    TowerKind::Aura::NONE,  true},
    {Towers::FROST_TOWER,    "frost",    false, false,   TowerKind::Aura::SLOW,  true},
    {Towers::SURGE_TOWER,    "surge",    false, false,   TowerKind::Aura::BOOST, true},
    {Towers::VOLCANO_TOWER,  "volcano",  false, false,   TowerKind::Aura::NONE,  false},
    {Towers::TELEPORT_TOWER, "teleport", false, false,   TowerKind::Aura::NONE,  true},
}};
// clang-format on

static_assert(
    [] {
        for (size_t row = 0; row < TOWER_KINDS.size(); ++row)
            if (TOWER_KINDS[row].id != int(row) || TOWER_KINDS[row].name.empty())
                return false;
        return true;
    }(),
    "Each kind in Towers needs its row, in the order of their numbers");

/// `id` must be a number in `Towers`.
constexpr const TowerKind& towerKind(int id) { return TOWER_KINDS.at(size_t(id)); }

/// In the order of their numbers.
inline std::vector<int> playableTowers() {
    std::vector<int> kinds;
    for (const TowerKind& kind : TOWER_KINDS)
        if (kind.playable)
            kinds.push_back(kind.id);
    return kinds;
}

} // namespace qorva
