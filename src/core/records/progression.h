#pragma once

#include <array>

// Rules that the client shows and the server enforces.
namespace qorva {

inline constexpr int MAX_PLAYER_LEVEL = 200;

/// Entry i is the total experience at which level i + 1 begins.
const std::array<int, MAX_PLAYER_LEVEL>& levelExpLoopkup();

int levelForExp(int exp);

/// What a shop card costs once its sale is taken off.
int salePrice(int price, int salePercent);

} // namespace qorva
