#pragma once

#include "battle/map/cell_area.h"
#include "battle/map/map_visuals.h"
#include "battle/map/path_field.h"

namespace qorva {

class PoolManager;

/// The grid of a battle or of the editor: its paths, where towers may stand, and what they do to the cells around them.
/// Column is world x and row is world z.
class MapManager : public Component {
public:
    static MapManager& build(Object& world, PoolManager& pools);
    explicit MapManager(PoolManager& pools) : poolManager(&pools) {}

    /// Builds the grid and its island. The configuration must outlive the map, which reads its spawn points and exits
    /// afresh at every path update.
    void init(Config& mapConfig);

    Config& config() const { return *config_; }
    MapVisuals& visuals() { return *visuals_; }
    bool contains(int col, int row) const;
    GridTile& tile(int col, int row) { return gridTiles[size_t(col + row * config_->gridWidth)]; }
    const GridTile& tile(int col, int row) const { return gridTiles[size_t(col + row * config_->gridWidth)]; }

    void updateGridPaths();
    /// Towards the exits, or in reverse towards the spawn points.
    const PathField& paths(bool reverse) const { return reverse ? gridPathRev : gridPath; }

    /// To ask `isNotBlocking`, clear the flags and update the paths first.
    void clearCanReachExitFlags();
    /// Whether every spawn point, exit and walking enemy still has a way through.
    bool isNotBlocking() const;

    /// These take a tower's reference cell.
    bool isColRowSectionEmpty(int col, int row) const;
    void addTowerAt(int col, int row) { setFootprint(col, row, TOWER_TILE); }
    void removeTowerAt(int col, int row);
    /// Takes the cells and updates the paths, unless that would close the last one.
    bool addTowerUnlessBlocking(int col, int row);

    bool isTowerAtThisColRow(int col, int row) const;

    /// The enemy in range that is nearest the end of its walk, if any.
    Enemy* getTarget(int col, int row, int radius);
    /// Returns the number of kills.
    int doDamageInArea(int col, int row, int radius, float damage, float damageToBosses);

    void applySlowReductionToTiles(int col, int row, int radius, float amount);
    void removeSlowReductionToTiles(int col, int row, int radius, float amount);

    /// The cells that a surge tower boosts.
    std::vector<GridTile*> surgeTiles(int col, int row, int radius);
    void applySurgeToTiles(int col, int row, int radius, float amount);
    void removeSurgeFromTiles(int col, int row, int radius, float amount);
    /// The strongest boost on a tower's own four cells.
    float getHighestSurgePercentInArea(int col, int row);

    /// For debugging: the tile codes, or one fill's distances, to the log with the top row first.
    void printOutGrid() const;
    void displayGridPaths(bool reverse) const;

private:
    void createGridTiles();
    void setFootprint(int col, int row, int type);
    void markEnds(const std::vector<GridPosition>& ends, const PathField& fillFromOtherEnds);
    bool isEnemyEntering(int col, int row) const;
    void logRows(const std::function<int(int col, int row)>& valueAt) const;

    /// From the top row down and from left to right, without the cells off the map or in its first row or column.
    template <class Visit> void forEachTile(const CellArea& area, Visit visit) {
        const int right = std::min(area.right, config_->gridWidth - 1);
        for (int row = std::min(area.top, config_->gridHeight - 1); row >= std::max(area.bottom, 1); --row)
            for (int col = std::max(area.left, 1); col <= right; ++col)
                visit(tile(col, row));
    }

    PoolManager* poolManager;
    Config* config_ = nullptr;
    std::vector<GridTile> gridTiles;
    PathField gridPath, gridPathRev;
    std::optional<MapVisuals> visuals_;
};

} // namespace qorva
