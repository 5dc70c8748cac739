/*
 * Copies a map's rules into MapSettings, and steps or prints a single rule through the member
 * pointer in its NumberSetting.
 */
#include "editor/map_settings.h"

#include "engine/engine.h"

namespace qorva {
namespace {

std::string convertDifficultyToText(int difficulty) {
    // The stored number is the index, so the names are not in order of difficulty: 5 is Very Easy,
    // and a step up from it goes round to 0, Easy.
    constexpr std::array NAMES{"Easy", "Medium", "Hard", "Very Hard", "Impossible", "Very Easy"};
    return difficulty >= 0 && difficulty < std::ssize(NAMES) ? NAMES[size_t(difficulty)] : "Unknown";
}

} // namespace

MapSettings MapSettings::of(const PlayerMap& map) {
    // Filled by position, so the order must match the fields of MapSettings; two swapped integers
    // would still compile.
    return {
        map.num_waves,          map.lives,        map.initial_gold,      map.difficulty,          map.map_difficulty,
        map.initial_powerups,   map.initial_time, map.initial_sell_time, map.sell_time_increment, map.use_game_upgrades,
        map.use_relic_upgrades, map.towers,       map.arcane_shards};
}

bool NumberSetting::step(MapSettings& settings, int direction) const {
    const double value = whole ? double(settings.*whole) : double{settings.*fraction};
    // A value already past a bound can still be stepped back: with a highest of 200, 250 refuses
    // to go up but goes down to 249.
    if (direction > 0 ? value >= highest : value <= lowest) {
        if (isDifficultyLabel)
            settings.*whole = direction > 0 ? lowest : highest;
        return false;
    }
    if (whole)
        settings.*whole += direction;
    else // Halves go to the even tenth; adding 0 turns a -0 into 0.
        settings.*fraction = std::nearbyint((settings.*fraction + 0.1f * float(direction)) * 10) / 10 + 0.f;
    return true;
}

std::string NumberSetting::text(const MapSettings& settings) const {
    if (isDifficultyLabel)
        return convertDifficultyToText(settings.*whole);
    return whole ? std::to_string(settings.*whole) : culture().number(settings.*fraction);
}

} // namespace qorva
