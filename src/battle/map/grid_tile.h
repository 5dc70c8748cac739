#pragma once

#include <vector>

namespace qorva {

class Enemy;
class Object;

/// The tile code of a cell that a tower stands on.
inline constexpr int TOWER_TILE = 4;

/// The effects of several towers on one cell, of which only the strongest counts.
class StrongestEffect {
public:
    void add(float amount);
    void remove(float amount);
    bool empty() const { return amounts.empty(); }
    float value() const { return empty() ? 0 : amounts.front(); }

private:
    std::vector<float> amounts;
};

/// One cell of the map.
struct GridTile {
    int col = 0, row = 0;
    /// A `TileCode` or `TOWER_TILE`; everything but ground blocks.
    int type = 0;
    /// On spawn points as well as exits.
    bool isExit = false;
    bool canBeFrozen = true;
    bool canReachExit = false;
    /// In order of arrival.
    std::vector<Enemy*> enemiesOnTile = {};
    StrongestEffect speedReduction = {}, surgePercents = {};
    Object* frozenTile = nullptr;

    void addEnemyToTile(Enemy& enemy) { enemiesOnTile.push_back(&enemy); }
    void removeEnemyFromTile(Enemy& enemy) { std::erase(enemiesOnTile, &enemy); }
    float getSpeedReduction() const { return speedReduction.value(); }
    void addFreezeReduction(float newReduction) { speedReduction.add(newReduction); }
    /// Returns whether no frost is left on the cell.
    bool removeFreezeReduction(float newReduction) {
        speedReduction.remove(newReduction);
        return speedReduction.empty();
    }
    void addSurgePower(float percent) { surgePercents.add(percent); }
    void removeSurgePower(float percent) { surgePercents.remove(percent); }
};

} // namespace qorva
