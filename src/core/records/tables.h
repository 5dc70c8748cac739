#pragma once

// Numbers that travel on the wire and index arrays, and so are plain ints.
namespace qorva {

namespace Towers {
enum : int {
    NONE = -1,
    PELLET_TOWER,
    RAPID_TOWER,
    CANNON_TOWER,
    SPIKE_TOWER,
    FROST_TOWER,
    SURGE_TOWER,
    VOLCANO_TOWER,
    TELEPORT_TOWER
};
inline constexpr int COUNT = 8;
} // namespace Towers

namespace Enemies {
enum : int { BUZZ, GLOOM, SHELLY, BOO, SLITHER, HAVOC, SPOOK, BLAST, NITRO, REAPER, MAGMA };
inline constexpr int COUNT = 11;
} // namespace Enemies

/// Also the columns of a tower's relic bonus row, whose last column adds to a surge boost.
namespace RelicType {
enum : int {
    EMPTY = -1,
    ATTACK_DAMAGE,
    ATTACK_SPEED,
    UPGRADE_SPEED,
    SELL_SPEED,
    SLOW_INCREASE,
    DAMAGE_TO_BOSSES,
    CRIT_CHANCE,
    CRIT_DAMAGE
};
inline constexpr int COUNT = 8, SURGE_COLUMN = 8, COLUMNS = 9, MAX_LEVEL = 15;
} // namespace RelicType

/// Indices into `gameUpgrades`: each is the power-up's id less 1.
namespace PowerUp {
enum : int {
    EXTRA_LIVES = 2,
    STARTING_GOLD,
    DAMAGE,
    FIRE_RATE,
    UPGRADE_SPEED,
    WAVE_TIME,
    ENEMY_HIT_POINTS,
    SELL_SPEED,
    TELEPORT_RECHARGE,
    STARTING_SHARDS = 13
};
inline constexpr int COUNT = 14;
} // namespace PowerUp

/// The ids of the arcane-shard abilities.
namespace Ability {
enum : int { BONUS_TIME = 1, POINTS, GOLD, LIVES, NUKE, FREEZE_TIME };
inline constexpr int COUNT = 6;
} // namespace Ability

namespace RewardType {
enum : int { GOLD, GEMS, GOLDEN_TICKET, EXP, RELIC };
}

namespace MessageType {
enum : int { TOURNAMENT_ENDED = 1, NORMAL };
}

/// The tile codes of a map as it travels.
namespace TileCode {
enum : int { GROUND, ROCK };
}

/// The codes of the action log.
namespace Actions {
inline constexpr char SPAWN_ENEMY = 'e', KILL_ENEMY = 'k', BUILD_TOWER = 'b', SELL_TOWER = 's', UPGRADE_TOWER = 'u';
inline constexpr char ENEMY_REACH_GOAL = 'x', GAME_OVER = 'z', BUY_MORE_LIVES_GEMS = 'g', BUY_MORE_LIVES_VIDEO = 'v';
inline constexpr char SENT_WAVE_EARLY = 'n', QUIT_GAME = 'q';
} // namespace Actions

/// The positions in `tutorialStatus`.
namespace TutorialStep {
enum : int { MAIN_TUTORIAL, RELIC_TUTORIAL, TOWER_TUTORIAL, PROFILE_TUTORIAL, LEAVE_REVIEW };
}

inline constexpr int TUTORIAL_TOURNAMENT_ID = 1;

} // namespace qorva
