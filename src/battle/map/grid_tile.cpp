/*
 * Keeps amounts in descending order, so the first is the strongest: adding 30 to {50, 20} gives
 * {50, 30, 20}.
 */
#include "battle/map/grid_tile.h"

namespace qorva {

void StrongestEffect::add(float amount) {
    amounts.insert(std::ranges::find_if(amounts, [=](float other) { return other < amount; }), amount);
}

// Takes out one entry, so an equal amount from another tower stays. The value must match exactly;
// an unknown one is ignored.
void StrongestEffect::remove(float amount) {
    if (const auto found = std::ranges::find(amounts, amount); found != amounts.end())
        amounts.erase(found);
}

} // namespace qorva
