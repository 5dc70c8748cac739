#pragma once

#include "core/records/tables.h"

#include <array>

// What the enemies menu tells of each enemy.
namespace qorva {

struct EnemyQuality {
    const char *title, *tooltip;
};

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

struct GalleryEnemy {
    int kind;
    const char* name;
    unsigned qualities;
    const char* description;
};

inline constexpr std::array<GalleryEnemy, Enemies::COUNT> ENEMY_GALLERY{{
    {Enemies::BUZZ, "Buzz", 0,
     "Buzz is a basic enemy.<br><br>They have no special abilities so they shouldn't cause too much trouble."},
    {Enemies::SHELLY, "Shelly", SLOW_RESIST, "Shelly has a tough outer shell so they can't be slowed by Frost towers."},
    {Enemies::SLITHER, "Slither", 0,
     "Slithers like to bunch close together.<br><br>Cannon towers are their weakness as Cannon towers do splash "
     "damage."},
    {Enemies::GLOOM, "Gloom", EXTRA_FAST, "Gloom is a very fast enemy.<br><br>Use Frost towers to slow them down."},
    {Enemies::NITRO, "Nitro", SPEED_INCREASES,
     "Nitro gets faster and faster the longer it's alive!<br><br>Kill them early before they become a problem."},
    {Enemies::BOO, "Boo", REVERSED_PATH,
     "Boo is lost and goes backwards through your maze.<br><br>They will spawn from the exit and make their way to the "
     "start.  Stop them before they get there."},
    {Enemies::HAVOC, "Havok", BOSS_ENEMY,
     "Havok is a boss enemy.<br><br>They are much harder to kill as boss enemies have 4 times the hitpoints."},
    {Enemies::BLAST, "Blast", SLOW_RESIST | BOSS_ENEMY,
     "Blast is a boss enemy.<br><br>Frost towers cannot slow this guy as he's quite tough."},
    {Enemies::REAPER, "Reaper", EXTRA_FAST | BOSS_ENEMY,
     "Reaper is a boss enemy.<br><br>Just like their buddy Gloom, they are quite fast.<br><br>Frost towers will help "
     "slow them down."},
    {Enemies::SPOOK, "Spook", REVERSED_PATH | BOSS_ENEMY,
     "Spook is a boss enemy.<br><br>This ghost is also lost.  He'll spawn at the exit and make his way to the start."},
    {Enemies::MAGMA, "Magma", SLOW_RESIST | BOSS_ENEMY,
     "Magma is a boss enemy.<br><br>Unlike other bosses, this one has 6 times more hitpoints than your average enemy "
     "and cannot be slowed.<br><br>Good luck!"},
}};

} // namespace qorva
