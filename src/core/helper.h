#pragma once

#include "core/records/battle.h"
#include "engine/render/picture.h"

#include <chrono>

namespace qorva::Helper {

/// 1st, 2nd, 11th.
std::string getPosition(int n);

/// The cell under a point of the map's plane.
GridPosition getColRowFromWorldPoint(Vec3 point);

/// The gold that a tower of this kind and level sells for.
int getSellAmount(const TowerData& tower, int level, bool freeSell);

/// As in +2.5%.
std::string getRelicUpgradeDesc(float value);

/// Puts `values` in place of "{0}", "{1}" and so on in a text from the server; other braces stay.
std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& values);

/// "2d 3h", "3h 4m", "4m 5s" or "5s"; nothing once less than a second is left.
std::optional<std::string> timeLeftText(std::chrono::system_clock::duration left);

/// A square picture with one pixel a cell. Throws when the data does not fit the grid.
Bitmap generateMapImage(int width, int height, const std::vector<int>& mapData,
                        const std::vector<GridPosition>& startPositions, const std::vector<GridPosition>& endPositions);

struct DifficultyLabel {
    const char* text;
    Color color;
};
/// Throws for a difficulty that has none.
DifficultyLabel mapDifficultyLabel(int mapDifficulty);

} // namespace qorva::Helper
