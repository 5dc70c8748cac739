/*
 * Tells whether a configuration's numbers and lists fit together well enough to be played.
 * `hasSoundGrid` looks at the grid alone and accepts one without spawn points or exits, while
 * `isPlayable` also demands those and checks waves, towers and abilities. The order of the
 * conditions matters, since later ones index with values that earlier ones have bounded.
 */
#include "battle/playable_config.h"

#include "core/records/enemy_kinds.h"
#include "core/records/tower_kinds.h"

namespace qorva {
namespace {

constexpr int SMALLEST_SIDE = 3, LARGEST_SIDE = 256, MOST_LEVELS = 100, LARGEST_WAVE = 10'000;
constexpr double LARGEST_PRICE = 1e7, LONGEST_TIME = 1e6, FASTEST = 1e4;

// Both limits are included. NaN fails, because no comparison with it holds.
bool within(double value, double lowest, double highest) { return value >= lowest && value <= highest; }

// An empty list passes.
template <class T> bool allWithin(const std::vector<T>& values, double lowest, double highest) {
    return std::ranges::all_of(values, [=](T value) { return within(value, lowest, highest); });
}

bool isSpeed(float value) { return value > 0 && value <= FASTEST; }

// In a grid 10 wide, columns 1 to 8 are inside.
bool isInsideRing(const Config& config, GridPosition cell) {
    return within(cell.col, 1, config.gridWidth - 2) && within(cell.row, 1, config.gridHeight - 2);
}

// The index is unchecked, so the size of `mapData` and the cell's position must have been tested
// before.
bool isGround(const Config& config, GridPosition cell) {
    return config.mapData[size_t(cell.col + cell.row * config.gridWidth)] == TileCode::GROUND;
}

// `PathField::fill` relies on this ring to keep it from stepping off the grid.
bool hasClosedRing(const Config& config) {
    for (int row = 0; row < config.gridHeight; ++row)
        for (int col = 0; col < config.gridWidth; ++col)
            if (!isInsideRing(config, {col, row}) && isGround(config, {col, row}))
                return false;
    return true;
}

bool isPlayableWave(const WaveData& wave) {
    return within(wave.enemyId, 0, ENEMY_KINDS.size() - 1) && within(wave.numToSpawn, 1, LARGEST_WAVE) &&
           isSpeed(wave.speed) && wave.hp > 0 && std::isfinite(wave.hp) && within(wave.spacing, 0, LONGEST_TIME) &&
           within(wave.timeBetweenWaves, 0, LONGEST_TIME);
}

bool isPlayableTower(const TowerData& tower) {
    // Has to come before `towerKind` is asked for this id.
    if (!within(tower.id, 0, Towers::COUNT - 1))
        return false;
    // Without a title it gets no button, so nothing else of it is read.
    if (tower.title.empty())
        return true;

    const size_t levels = tower.cost.size();
    const TowerKind& kind = towerKind(tower.id);
    const bool slows = kind.aura == TowerKind::Aura::SLOW;
    // A special list that the kind does not use is entered as `levels`, so it cannot be the
    // shortest. With 5 costs, 6 radii pass but 4 do not.
    const size_t shortest = std::min(
        {tower.damage.size(), tower.radius.size(), tower.shotTimer.size(), tower.upgradeTime.size(),
         kind.aura != TowerKind::Aura::NONE ? tower.special1.size() : levels, slows ? tower.special2.size() : levels});
    return within(double(levels), 1, MOST_LEVELS) && shortest >= levels && allWithin(tower.cost, 0, LARGEST_PRICE) &&
           allWithin(tower.radius, 0, LARGEST_SIDE) && (!kind.fires || isSpeed(tower.projectileSpeed));
}

// Rejects repeated ids; a tower that is missing from the list is no obstacle.
bool hasEachTowerOnce(const Config& config) {
    return std::ranges::all_of(config.towers, [&](const TowerData& tower) {
        return std::ranges::count(config.towers, tower.id, &TowerData::id) == 1;
    });
}

bool isPlayableAbility(const ArcaneShards& ability) { return within(ability.cost, 0, LARGEST_PRICE); }

} // namespace

bool hasSoundGrid(const Config& config) {
    const auto areOnGround = [&](const std::vector<GridPosition>& cells) {
        return std::ranges::all_of(
            cells, [&](GridPosition cell) { return isInsideRing(config, cell) && isGround(config, cell); });
    };
    // Bounding the sides first keeps their product at 65,536 or less, so it cannot overflow.
    return within(config.gridWidth, SMALLEST_SIDE, LARGEST_SIDE) &&
           within(config.gridHeight, SMALLEST_SIDE, LARGEST_SIDE) &&
           std::ssize(config.mapData) == config.gridWidth * config.gridHeight && hasClosedRing(config) &&
           areOnGround(config.startPositions) && areOnGround(config.endPositions);
}

bool isPlayable(const Config& config) {
    return hasSoundGrid(config) && !config.startPositions.empty() && !config.endPositions.empty() && config.lives > 0 &&
           within(config.initialTime, 0, LONGEST_TIME) && !config.waves.empty() &&
           std::ranges::all_of(config.waves, isPlayableWave) && std::ranges::all_of(config.towers, isPlayableTower) &&
           hasEachTowerOnce(config) && std::ranges::all_of(config.arcaneShards, isPlayableAbility);
}

} // namespace qorva
