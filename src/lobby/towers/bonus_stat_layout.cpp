/*
 * Builds one line of a tower's bonus stats, with icon, name and value, for a given relic type. The
 * value stays empty until updateDisplay is called.
 */
#include "lobby/relics/relic.h"
#include "lobby/towers/bonus_stat.h"

namespace qorva {

BonusStat& BonusStat::build(Widget& list, int relicType) {
    using namespace theme;
    // Indexed by relic type, so the order must match RelicType. A type out of range makes at()
    // throw.
    constexpr std::array<const char*, RelicType::COUNT> NAMES{
        "Attack Damage", "Attack Speed",     "Upgrade Speed",       "Sell Speed",
        "Slow Increase", "Damage To Bosses", "Critical Hit Chance", "Critical Hit Damage"};
    Widget& row = kit::card(list, "BonusStat", Place::top(82));
    kit::image(row, "Icon", Place::at(anchor::LEFT, {12, 0}, Vec2{60}), relicIcon(relicType));
    kit::label(row, "Name", Place::fill({80, 4, 140, 4}), NAMES.at(size_t(relicType)),
               BODY.sized(32).aligned(anchor::LEFT));

    auto& line = row.add<BonusStat>();
    line.relicType = relicType;
    line.value =
        &kit::label(row, "Value", Place::right(124, {14, 4}), "", VALUE.colored(TEXT_GOOD).aligned(anchor::RIGHT));
    return line;
}

} // namespace qorva
