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

/// The positions in `tutorialStatus`, and the steps of the guide's scripts. 161 is a step of each of the two scripts.
namespace TutorialStep {
enum : int { MAIN_TUTORIAL, RELIC_TUTORIAL, TOWER_TUTORIAL, PROFILE_TUTORIAL, LEAVE_REVIEW };
enum : int {
    FIRST_TIME_HERE = 101,
    VIEW_TOURNAMENT_MAIN_PAGE,
    EXPLAIN_TOURNAMENT_LOBBY_1,
    EXPLAIN_TOURNAMENT_LOBBY_2,
    EXPLAIN_TOURNAMENT_LOBBY_3,
    EXPLAIN_TOURNAMENT_LOBBY_4,
    EXPLAIN_TOURNAMENT_LOBBY_5,
    EXPLAIN_TOURNAMENT_LOBBY_6,
    EXPLAIN_TOURNAMENT_LOBBY_7,
    EXPLAIN_TOURNAMENT_LOBBY_8,
    EXPLAIN_TOURNAMENT_LOBBY_9,
    EXPLAIN_TOURNAMENT_DETAILS_1,
    INITIAL_GAME_LOAD,
    SHOW_SPAWN_POSITIONS_1,
    SHOW_SPAWN_POSITIONS_2,
    SPAWN_ENEMIES,
    PLACE_TOWERS_1,
    PLACE_TOWERS_2,
    ALL_ENEMIES_KILLED,
    GAME_EXPLAIN_1,
    GAME_EXPLAIN_2,
    GAME_EXPLAIN_3,
    GAME_EXPLAIN_4,
    GAME_EXPLAIN_5,
    GAME_EXPLAIN_6,
    GAME_EXPLAIN_7,
    GAME_EXPLAIN_8,
    GAME_EXPLAIN_9,
    GAME_EXPLAIN_10,
    GAME_EXPLAIN_11,
    GAME_EXPLAIN_12,
    GAME_EXPLAIN_13,
    GAME_EXPLAIN_14,
    GAME_EXPLAIN_15,
    GAME_OVER_1,
    GAME_OVER_2,
    GAME_OVER_3,
    GAME_OVER_4,
    EXPLAIN_TOURNAMENT_DETAILS_2,
    EXPLAIN_TOURNAMENT_DETAILS_3,
    EXPLAIN_TOURNAMENT_DETAILS_4,
    EXPLAIN_TOURNAMENT_DETAILS_5,
    RELIC_EXPLAIN_1,
    RELIC_EXPLAIN_2,
    RELIC_EXPLAIN_3,
    RELIC_EXPLAIN_4,
    RELIC_EXPLAIN_5,
    TOWER_EXPLAIN_1,
    TOWER_EXPLAIN_2,
    TOWER_EXPLAIN_3,
    TOWER_EXPLAIN_4,
    TOWER_EXPLAIN_5,
    TOWER_EXPLAIN_6,
    PROFILE_EXPLAIN_1,
    PROFILE_EXPLAIN_2,
    PROFILE_EXPLAIN_3,
    PROFILE_EXPLAIN_4,
    PROFILE_EXPLAIN_5,
    PROFILE_EXPLAIN_6,
    PROFILE_EXPLAIN_7,
    LEAVE_REVIEW_1,
    GAME_EXPLAIN_2_5 = LEAVE_REVIEW_1
};
static_assert(EXPLAIN_TOURNAMENT_DETAILS_1 == 112 && GAME_OVER_4 == 138 && LEAVE_REVIEW_1 == 161);
} // namespace TutorialStep

inline constexpr int TUTORIAL_TOURNAMENT_ID = 1;

} // namespace qorva
