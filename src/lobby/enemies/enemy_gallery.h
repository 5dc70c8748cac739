/*
 * Holds the gallery's order and the qualities an enemy can have. A quality is tied together by
 * position: its entry in ENEMY_QUALITIES, its bit and its term in qualitiesOf() must agree.
 */
#pragma once

#include "core/records/enemy_kinds.h"

#include <array>

// What the enemies menu tells of each enemy.
namespace qorva {

struct EnemyQuality {
    const char *title, *tooltip;
};

// Each value is 1 shifted by the entry's index: REVERSED_PATH is 8, bit 3, for entry 3.
enum : unsigned { SLOW_RESIST = 1, EXTRA_FAST = 2, SPEED_INCREASES = 4, REVERSED_PATH = 8, BOSS_ENEMY = 16 };

/// In the order of their bits.
inline constexpr std::array<EnemyQuality, 5> ENEMY_QUALITIES{{
    {"Slow Resist", "Enemies that are resistant to being slowed are not affected by Frost towers."},
    {"Extra Fast", "Enemies that are extra fast are 50% faster than other enemies."},
    {"Speed Increases", "These enemies start off at normal speed, but the longer they are alive the faster they will "
                        "go.  At top speed they are twice as fast as normal enemies."},
    {"Reversed Path", "These enemies are no different than other enemies, except that they traverse your maze "
                      "backwards.  They will spawn from the exit and make their way to the start."},
    {"Boss Enemy",
     "Boss enemies are much tougher to kill as they have 4 to 6 times more hitpoints than normal enemies."},
}};

/// The kinds in the order of the gallery's row.
inline constexpr std::array<const EnemyKind*, Enemies::COUNT> ENEMY_GALLERY = [] {
    // Slots start null and a negative galleryPlace gets none, so the places must cover 0 to COUNT
    // - 1 without gaps or repeats: the menu dereferences each slot. The lambda runs at compile
    // time, where a place past the end is an error.
    std::array<const EnemyKind*, Enemies::COUNT> row{};
    for (const EnemyKind& kind : ENEMY_KINDS)
        if (kind.galleryPlace >= 0)
            row[size_t(kind.galleryPlace)] = &kind;
    return row;
}();

/// Its bits of `ENEMY_QUALITIES`.
constexpr unsigned qualitiesOf(const EnemyKind& kind) {
    // Each flag, 0 or 1, scales its bit: a boss immune to frost gives 1 | 16 = 17.
    return SLOW_RESIST * kind.immuneToFrost | EXTRA_FAST * kind.extraFast | SPEED_INCREASES * kind.speedsUpOverTime |
           REVERSED_PATH * kind.goReverse | BOSS_ENEMY * kind.isBoss;
}

} // namespace qorva
