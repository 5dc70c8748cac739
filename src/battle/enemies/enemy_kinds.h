#pragma once

#include <array>

namespace qorva {

/// What sets one kind of enemy apart; everything else comes from its wave.
struct EnemyKind {
    /// Of its template and pool, and as the player reads it.
    const char *name = "", *displayName = name;
    bool isBoss = false;
    /// Enters at an exit and walks to a spawn point.
    bool goReverse = false;
    bool immuneToFrost = false;
    bool speedsUpOverTime = false;
};

/// By `Enemies` number, followed by the one boss that has none.
inline constexpr std::array<EnemyKind, 12> ENEMY_KINDS{{
    {.name = "Buzz"},
    {.name = "Gloom"},
    {.name = "Shelly", .immuneToFrost = true},
    {.name = "Boo", .goReverse = true},
    {.name = "Slither"},
    {.name = "Havoc", .displayName = "Havok", .isBoss = true},
    {.name = "Spook", .isBoss = true, .goReverse = true},
    {.name = "Blast", .isBoss = true, .immuneToFrost = true},
    {.name = "Nitro", .speedsUpOverTime = true},
    {.name = "Reaper", .isBoss = true},
    {.name = "Magma", .isBoss = true, .immuneToFrost = true},
    {.name = "Spike", .isBoss = true, .immuneToFrost = true},
}};

} // namespace qorva
