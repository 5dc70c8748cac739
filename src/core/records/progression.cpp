#include "core/records/progression.h"

#include <algorithm>
#include <cmath>

namespace qorva {

const std::array<int, MAX_PLAYER_LEVEL>& levelExpLoopkup() {
    static const auto table = [] {
        std::array<int, MAX_PLAYER_LEVEL> entries{};
        // Both trips through single precision are part of the rule: without them some levels start a point off.
        for (size_t i = 0; i < entries.size(); ++i) {
            const auto level = double(i + 1);
            entries[i] = int(std::floor(float(std::pow(level, double{1.6f}) * 100 - 100 * level)));
        }
        return entries;
    }();
    return table;
}

int levelForExp(int exp) {
    const auto& table = levelExpLoopkup();
    return std::max(1, int(std::ranges::upper_bound(table, exp) - table.begin()));
}

int salePrice(int price, int salePercent) {
    const float discount = std::floor(float(std::clamp(salePercent, 0, 100)) * 0.01f * float(price));
    return int(double(price) - discount);
}

} // namespace qorva
