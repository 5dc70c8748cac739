/*
 * Numbers the sounds of the two banks: a value is the position of its entry in the vector that
 * `battleSounds` or `lobbySounds` returns, so enum and list must change together.
 */
#pragma once

#include "engine/audio/audio.h"

namespace qorva {

namespace GameAudio {
enum : int {
    BG_MUSIC,
    BUTTON_PRESS,
    BASIC_BULLET,
    UPGRADE_TOWER,
    SELL_TOWER,
    EMPTY_CLICK,
    ENEMY_DEATH,
    ENEMY_REACH_EXIT,
    INTRO_SOUND,
    BUILD_TOWER,
    GAME_OVER,
    WIN_GAME,
    NEW_WAVE_SPAWN,
    COUNDOWN_BEEP,
    BLOCKING,
    SPIKE_TOWER,
    TELEPORT_TOWER,
    ARCADE_GAME_OVER,
    ARCADE_COLLECT_STAR,
    ARCANE_SHARD_COLLECT,
    NUKE_EXPLOSION,
    FREEZE_TIME,
    GEM,
    GOLD_COIN,
    BUY_POINTS,
    BUY_HEART,
    UNDO
};
}

namespace LobbyAudio {
// Names shared with `GameAudio` have their own values here: GEM is 4, but 22 there. Both enums
// convert silently to int, so the compiler won't notice a number used with the wrong bank.
enum : int {
    BG_MUSIC,
    BUTTON_PRESS,
    GOLD_COIN,
    BUY_COINS_GEMS,
    GEM,
    BUY_RELIC,
    COMBINE_RELIC,
    SELL_RELIC,
    ADD_POWER_UP,
    REMOVE_POWER_UP,
    CONGRATS,
    ADD_RELIC_TO_TOWER,
    REMOVE_RELIC_FROM_TOWER,
    UPGRADE_TOWER,
    LEVEL_UP,
    GOLDEN_TICKET,
    EMPTY_CLICK,
    ARCADE_COLLECT_STAR,
    ARCADE_POSITIVE,
    ARCADE_STAGE_REVEAL,
    MENU_OPEN,
    MENU_CLOSE
};
}

/// The mixer's two parameters, and the preferences that keep them.
inline constexpr const char *MUSIC_VOLUME = "MusicVolume", *SOUND_EFFECT_VOLUME = "SoundEffectVolume";

using SoundBank = std::vector<AudioSource::Settings>;

/// By `GameAudio` and by `LobbyAudio`.
SoundBank battleSounds();
SoundBank lobbySounds();

} // namespace qorva
