#pragma once

#include "core/records/battle.h"

namespace qorva {

class Tower;

enum class InfoPanelIcons { ATTACK_DAMAGE, RADIUS, SHOTS_PER_MINUTE, SLOW, POWER, KILLS };

/// The rows of the tower's panel, which no kind may show more figures than.
inline constexpr size_t MOST_TOWER_FIGURES = 4;

/// One row of the tower's panel.
struct TowerFigure {
    const char* label;
    std::string value;
    InfoPanelIcons icon;
};

/// What the player is told of a kind of tower at its first level, with their bonuses included.
std::vector<TowerFigure> towerFigures(const TowerData& kind);
/// The same for a built tower, with its boost and what it has done so far.
std::vector<TowerFigure> towerFigures(const Tower& tower);

} // namespace qorva
