#pragma once

#include <algorithm>
#include <cmath>

namespace qorva {

/// Truncates towards zero. Bonuses come from the server, so the result is kept to what can safely be added up.
inline int wholePart(double value) {
    constexpr double LIMIT = 1e9;
    return std::isnan(value) ? 0 : int(std::clamp(value, -LIMIT, LIMIT));
}

inline int roundedUp(double value) { return wholePart(std::ceil(value)); }

constexpr float percent(float value) { return value * 0.01f; }

} // namespace qorva
