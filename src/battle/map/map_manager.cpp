/*
 * Keeps the grid of cells that a battle is played on and answers what depends on it: where a tower
 * fits, which enemy it shoots and which cells it slows or boosts. `init` fills the grid from the
 * configuration and then has MapVisuals draw it, since the drawing reads the cell types. Placing a
 * tower writes its type into the cells, after which two path fills, one from the exits and one
 * from the spawn points, renew the distances and the reach flags. The fills see the cell types
 * only when they run, so a change of type needs `updateGridPaths` after it.
 */
#include "battle/map/map_manager.h"

#include "art/battle_models.h"
#include "battle/enemies/enemy.h"
#include "core/data_manager.h"
#include "core/pool_manager.h"
#include "engine/render/drawables.h"

namespace qorva {
namespace {

// Ties the template that `build` registers to the object that `applySlowReductionToTiles` asks the
// pool for.
constexpr const char* FROST_TILE = "frostTile";
constexpr float FROST_HEIGHT = 0.015f;

} // namespace

MapManager& MapManager::build(Object& world, PoolManager& pools) {
    pools.templates.push_back(
        {FROST_TILE, [](Object& parent) -> Object& { return addModel(parent, FROST_TILE, frostTileModel()); }});
    return world.addChild("MapManager").add<MapManager>(pools);
}

// Fills no paths: `updateGridPaths` has to run before distances or `isNotBlocking` are asked for.
void MapManager::init(Config& mapConfig) {
    config_ = &mapConfig;
    createGridTiles();
    visuals_.emplace(*this, object().addChild("GameTilesContainer"));
    if (dataStore().isPlaygroundMode && dataStore().isTestingMap == 0)
        visuals_->createInvisTiles();
    visuals_->renderGridTiles();
    visuals_->addStartAndEndTiles();
    visuals_->addRocksUnderTiles();
}

void MapManager::createGridTiles() {
    gridTiles.clear();
    for (int row = 0; row < config_->gridHeight; ++row) {
        for (int col = 0; col < config_->gridWidth; ++col) {
            // The number of cells so far is also the index into `mapData`, row by row from row 0:
            // in a grid 10 wide, column 3 of row 2 reads entry 23. Any code but GROUND becomes
            // ROCK, and `at` throws if the data is too short.
            const bool isGround = config_->mapData.at(gridTiles.size()) == TileCode::GROUND;
            gridTiles.push_back({col, row, isGround ? TileCode::GROUND : TileCode::ROCK});
        }
    }
}

bool MapManager::contains(int col, int row) const {
    return col >= 0 && row >= 0 && col < config_->gridWidth && row < config_->gridHeight;
}

void MapManager::updateGridPaths() {
    // The fill from the exits holds each cell's steps to an exit, the reverse one its steps to a
    // spawn point. Each kind of end is then checked against the fill that began at the other kind,
    // because its own fill starts on it and would prove nothing.
    gridPath.fill(gridTiles, config_->gridWidth, config_->endPositions);
    gridPathRev.fill(gridTiles, config_->gridWidth, config_->startPositions);
    markEnds(config_->startPositions, gridPath);
    markEnds(config_->endPositions, gridPathRev);
}

void MapManager::markEnds(const std::vector<GridPosition>& ends, const PathField& fillFromOtherEnds) {
    for (const GridPosition cell : ends) {
        GridTile& end = tile(cell.col, cell.row);
        // Set on spawn points as well, which is how `isColRowSectionEmpty` keeps towers off both
        // kinds of end.
        end.isExit = true;
        // This can raise the flag but not lower it. Without `clearCanReachExitFlags` before the
        // update, an end that has just been cut off would still count as connected.
        end.canReachExit |= fillFromOtherEnds.reachesSideOf(cell);
    }
}

void MapManager::clearCanReachExitFlags() {
    for (const auto* ends : {&config_->startPositions, &config_->endPositions})
        for (const GridPosition cell : *ends)
            tile(cell.col, cell.row).canReachExit = false;
}

bool MapManager::isNotBlocking() const {
    const auto isConnected = [this](GridPosition cell) { return tile(cell.col, cell.row).canReachExit; };
    const auto wallsInEnemy = [this](const GridTile& cell) {
        return !cell.enemiesOnTile.empty() && gridPath.distance(cell.col, cell.row) == PathField::UNREACHED;
    };
    return std::ranges::all_of(config_->startPositions, isConnected) &&
           std::ranges::all_of(config_->endPositions, isConnected) && std::ranges::none_of(gridTiles, wallsInEnemy);
}

bool MapManager::isColRowSectionEmpty(int col, int row) const {
    const auto isFree = [this](int cellCol, int cellRow) {
        if (!contains(cellCol, cellRow))
            return false;
        const GridTile& cell = tile(cellCol, cellRow);
        return cell.type == TileCode::GROUND && cell.enemiesOnTile.empty() && !cell.isExit;
    };
    // The reference cell is the top right one of the four: column 5, row 4 stands for columns 4
    // and 5 of rows 3 and 4.
    return isFree(col, row) && isFree(col - 1, row) && isFree(col, row - 1) && isFree(col - 1, row - 1) &&
           !isEnemyEntering(col, row);
}

bool MapManager::isEnemyEntering(int col, int row) const {
    // World position (col, row) is the corner that the tower's four cells share, so the footprint
    // reaches 1 from it and the next cell centres lie 1.5 away. For col 5 the footprint spans x
    // from 4 to 6: an enemy at x 6.4 has moved from its cell's centre towards it and is close on
    // that axis, while one at 6.5 is not.
    constexpr float NEIGHBOUR_CENTRE = 1.5f;
    const auto isClose = [&](const Enemy* enemy) {
        const Vec3 at = enemy->position();
        return std::abs(at.x - float(col)) < NEIGHBOUR_CENTRE && std::abs(at.z - float(row)) < NEIGHBOUR_CENTRE;
    };
    const CellArea nearby = CellArea::around(col, row, 1);
    for (int cellRow = nearby.bottom; cellRow <= nearby.top; ++cellRow)
        for (int cellCol = nearby.left; cellCol <= nearby.right; ++cellCol)
            if (contains(cellCol, cellRow) && std::ranges::any_of(tile(cellCol, cellRow).enemiesOnTile, isClose))
                return true;
    return false;
}

void MapManager::setFootprint(int col, int row, int type) {
    forEachTile(CellArea::footprint(col, row), [=](GridTile& cell) { cell.type = type; });
}

void MapManager::removeTowerAt(int col, int row) { setFootprint(col, row, TileCode::GROUND); }

bool MapManager::addTowerUnlessBlocking(int col, int row) {
    // The cells are taken before the question is asked, because the fills read the cell types. A
    // refusal turns them into GROUND whatever they were, so they must be free ground beforehand,
    // as `isColRowSectionEmpty` tests.
    addTowerAt(col, row);
    clearCanReachExitFlags();
    updateGridPaths();
    if (isNotBlocking())
        return true;
    removeTowerAt(col, row);
    // Brings back the distances from before the trial and raises the flags that it left down.
    updateGridPaths();
    return false;
}

bool MapManager::isTowerAtThisColRow(int col, int row) const {
    return contains(col, row) && tile(col, row).type == TOWER_TILE;
}

Enemy* MapManager::getTarget(int col, int row, int radius) {
    Enemy* choice = nullptr;
    int best = std::numeric_limits<int>::max();
    forEachTile(CellArea::around(col, row, radius), [&](const GridTile& cell) {
        if (cell.enemiesOnTile.empty())
            return;
        for (const bool reverse : {false, true}) {
            const int stepsLeft = paths(reverse).distance(cell.col, cell.row);
            for (Enemy* enemy : cell.enemiesOnTile) {
                // An enemy is measured by the fill for its own direction, so a reverse walker 4
                // steps from a spawn point is chosen over a forward one 7 steps from an exit. At
                // equal distance the first one found stays.
                if (stepsLeft < best && enemy->kind.goReverse == reverse && enemy->isWorthShooting()) {
                    choice = enemy;
                    best = stepsLeft;
                }
            }
        }
    });
    return choice;
}

int MapManager::doDamageInArea(int col, int row, int radius, float damage, float damageToBosses) {
    int kills = 0;
    forEachTile(CellArea::around(col, row, radius), [&](const GridTile& cell) {
        // Backwards, because an enemy that dies leaves the list.
        for (size_t i = cell.enemiesOnTile.size(); i-- > 0;) {
            Enemy& enemy = *cell.enemiesOnTile[i];
            kills += enemy.hit(enemy.kind.isBoss ? damageToBosses : damage);
        }
    });
    return kills;
}

void MapManager::applySlowReductionToTiles(int col, int row, int radius, float amount) {
    forEachTile(CellArea::around(col, row, radius), [&](GridTile& cell) {
        if (!cell.canBeFrozen)
            return;
        // The reduction is recorded whatever the cell's type, but frost is laid on ground alone. A
        // second tower over the same cell adds its amount and shares the model that is there.
        cell.addFreezeReduction(amount);
        if (cell.type == TileCode::GROUND && !cell.frozenTile) {
            cell.frozenTile = poolManager->getObject(FROST_TILE);
            cell.frozenTile->position = cellCentre(cell.col, cell.row, FROST_HEIGHT);
        }
    });
}

void MapManager::removeSlowReductionToTiles(int col, int row, int radius, float amount) {
    forEachTile(CellArea::around(col, row, radius), [&](GridTile& cell) {
        // The removal stands first in the condition so that the amount comes off even where there
        // is no frost to return.
        if (cell.removeFreezeReduction(amount) && cell.type == TileCode::GROUND && cell.frozenTile)
            poolManager->returnObject(*std::exchange(cell.frozenTile, nullptr));
    });
}

// Adding and removing a boost both take their cells from here, so a removal must pass the same
// position and radius to meet the cells that were boosted.
std::vector<GridTile*> MapManager::surgeTiles(int col, int row, int radius) {
    // One cell in from the area's top left corner: the tower's own footprint at radius 1.
    const CellArea leftOut{col - radius, col - radius + 1, row + radius - 2, row + radius - 1};
    std::vector<GridTile*> boosted;
    forEachTile(CellArea::around(col, row, radius), [&](GridTile& cell) {
        if (!leftOut.contains(cell.col, cell.row))
            boosted.push_back(&cell);
    });
    return boosted;
}

void MapManager::applySurgeToTiles(int col, int row, int radius, float amount) {
    for (GridTile* cell : surgeTiles(col, row, radius))
        cell->addSurgePower(amount);
}

void MapManager::removeSurgeFromTiles(int col, int row, int radius, float amount) {
    for (GridTile* cell : surgeTiles(col, row, radius))
        cell->removeSurgePower(amount);
}

float MapManager::getHighestSurgePercentInArea(int col, int row) {
    float highest = 0;
    // Boosts on different cells are not added up: 10, 25, 0 and 0 give 25.
    forEachTile(CellArea::footprint(col, row),
                [&](const GridTile& cell) { highest = std::max(highest, cell.surgePercents.value()); });
    return highest;
}

void MapManager::printOutGrid() const {
    logRows([this](int col, int row) { return tile(col, row).type; });
}

void MapManager::displayGridPaths(bool reverse) const {
    // Blocked cells appear as -1 and unreached ones as 999.
    logRows([&](int col, int row) { return paths(reverse).distance(col, row); });
}

void MapManager::logRows(const std::function<int(int, int)>& valueAt) const {
    for (int row = config_->gridHeight - 1; row >= 0; --row) {
        std::string line;
        for (int col = 0; col < config_->gridWidth; ++col)
            line += fmt::format("{}{}", col > 0 ? " " : "", valueAt(col, row));
        logLine(line);
    }
}

} // namespace qorva
