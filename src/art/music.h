#pragma once

#include <vector>

namespace qorva {

/// Sixteen bars each, made to loop.
std::vector<float> lobbyTune();
std::vector<float> battleTune();

} // namespace qorva
