#pragma once

#include "core/records/tables.h"

#include <array>
#include <string_view>

namespace qorva {

/// What sets one kind of enemy apart; how many come, how fast and how tough is the content's, by wave. The battle,
/// the enemy gallery and the server's content reader all ask this.
struct EnemyKind {
    /// Its number in `Enemies` (the boss that has none comes after them), which is also its row in `ENEMY_KINDS`.
    int id;
    /// Of its template and pool.
    std::string_view name;
    /// As the player reads it.
    std::string_view displayName = name;
    /// As the content files name it; empty for the boss they never send.
    std::string_view content = {};
    bool isBoss = false;
    /// Enters at an exit and walks to a spawn point.
    bool goReverse = false;
    bool immuneToFrost = false;
    bool speedsUpOverTime = false;
    /// The gallery calls it extra fast; its speed itself is the content's.
    bool extraFast = false;
    /// Its place in the enemy gallery's row (from 0; -1 for the boss that has no number), and what the gallery tells of
    /// it.
    int galleryPlace = -1;
    std::string_view description = {};
};

/// The boss that has no number in `Enemies`, in the row after theirs.
inline constexpr int SPIKE_BOSS = Enemies::COUNT;

// clang-format off
inline constexpr std::array<EnemyKind, Enemies::COUNT + 1> ENEMY_KINDS{{
    {.id = Enemies::BUZZ, .name = "Buzz", .content = "buzz", .galleryPlace = 0,
     .description = "Buzz is a basic enemy.<br><br>They have no special abilities so they shouldn't cause too much "
                    "trouble."},
    {.id = Enemies::GLOOM, .name = "Gloom", .content = "gloom", .extraFast = true, .galleryPlace = 3,
     .description = "Gloom is a very fast enemy.<br><br>Use Frost towers to slow them down."},
    {.id = Enemies::SHELLY, .name = "Shelly", .content = "shelly", .immuneToFrost = true, .galleryPlace = 1,
     .description = "Shelly has a tough outer shell so they can't be slowed by Frost towers."},
    {.id = Enemies::BOO, .name = "Boo", .content = "boo", .goReverse = true, .galleryPlace = 5,
     .description = "Boo is lost and goes backwards through your maze.<br><br>They will spawn from the exit and make "
                    "their way to the start.  Stop them before they get there."},
    {.id = Enemies::SLITHER, .name = "Slither", .content = "slither", .galleryPlace = 2,
     .description = "Slithers like to bunch close together.<br><br>Cannon towers are their weakness as Cannon towers "
                    "do splash damage."},
    {.id = Enemies::HAVOC, .name = "Havoc", .displayName = "Havok", .content = "havok", .isBoss = true,
     .galleryPlace = 6,
     .description = "Havok is a boss enemy.<br><br>They are much harder to kill as boss enemies have 4 times the "
                    "hitpoints."},
    {.id = Enemies::SPOOK, .name = "Spook", .content = "spook", .isBoss = true, .goReverse = true, .galleryPlace = 9,
     .description = "Spook is a boss enemy.<br><br>This ghost is also lost.  He'll spawn at the exit and make his way "
                    "to the start."},
    {.id = Enemies::BLAST, .name = "Blast", .content = "blast", .isBoss = true, .immuneToFrost = true,
     .galleryPlace = 7,
     .description = "Blast is a boss enemy.<br><br>Frost towers cannot slow this guy as he's quite tough."},
    {.id = Enemies::NITRO, .name = "Nitro", .content = "nitro", .speedsUpOverTime = true, .galleryPlace = 4,
     .description = "Nitro gets faster and faster the longer it's alive!<br><br>Kill them early before they become a "
                    "problem."},
    {.id = Enemies::REAPER, .name = "Reaper", .content = "reaper", .isBoss = true, .extraFast = true,
     .galleryPlace = 8,
     .description = "Reaper is a boss enemy.<br><br>Just like their buddy Gloom, they are quite fast.<br><br>Frost "
                    "towers will help slow them down."},
    {.id = Enemies::MAGMA, .name = "Magma", .content = "magma", .isBoss = true, .immuneToFrost = true,
     .galleryPlace = 10,
     .description = "Magma is a boss enemy.<br><br>Unlike other bosses, this one has 6 times more hitpoints than your "
                    "average enemy and cannot be slowed.<br><br>Good luck!"},
    {.id = SPIKE_BOSS, .name = "Spike", .isBoss = true, .immuneToFrost = true},
}};
// clang-format on

static_assert(
    [] {
        for (size_t row = 0; row < ENEMY_KINDS.size(); ++row) {
            const EnemyKind& kind = ENEMY_KINDS[row];
            const bool numbered = kind.id < Enemies::COUNT;
            const bool shown =
                kind.galleryPlace >= 0 && kind.galleryPlace < Enemies::COUNT && !kind.description.empty();
            if (kind.id != int(row) || kind.name.empty() || kind.content.empty() == numbered || shown != numbered)
                return false;
            for (size_t other = 0; other < row; ++other)
                if (numbered && ENEMY_KINDS[other].galleryPlace == kind.galleryPlace)
                    return false;
        }
        return true;
    }(),
    "Each kind in Enemies needs its row, in the order of their numbers, with the name the content gives it and a "
    "place of its own in the gallery, with a description");

/// `id` must be a row of `ENEMY_KINDS`.
constexpr const EnemyKind& enemyKind(int id) { return ENEMY_KINDS.at(size_t(id)); }

} // namespace qorva
