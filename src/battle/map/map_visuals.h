#pragma once

#include "core/records/battle.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace qorva {

class MapManager;

inline Vec3 cellCentre(int col, int row, float height) { return {float(col) + 0.5f, height, float(row) + 0.5f}; }

/// The floating island that shows a map: turf on its ground cells, markers on its ends and rocks under its edge.
class MapVisuals {
public:
    /// The models on one cell.
    struct Cell {
        Object *startTile = nullptr, *endTile = nullptr, *groundTile = nullptr, *grassTile = nullptr;
        /// The anchor of the rock piece that covers this cell.
        std::optional<GridPosition> parentRockTilePos;
        /// Of the piece anchored here: its cells, and its model unless it lies inside the island.
        std::vector<GridPosition> rockTilePositions;
        Object* rock = nullptr;
    };

    MapVisuals(MapManager& shown, Object& container);

    const Cell& at(int col, int row) const { return cells[index(col, row)]; }

    /// For the editor: a faint square on every cell that can be painted.
    void createInvisTiles();

    void renderGridTiles();
    /// Gives a plain ground cell its turf, in place of any it had.
    void determineGridTileNeighbors(int col, int row);

    void addStartAndEndTiles();
    /// Both also keep the cell from being frozen.
    void addStartTile(int col, int row);
    void addEndTile(int col, int row);
    void removeMarkers(int col, int row);

    /// Covers every ground cell that has no rock piece yet.
    void addRocksUnderTiles();

    /// These three work on the 3 x 3 block around an edited cell.
    void clearRocksUnderTiles(int col, int row);
    void clearGroundAndGrassTiles(int col, int row);
    void addGroundAndGrassTilesAroundGridSquare(int col, int row);

private:
    size_t index(int col, int row) const;
    Cell& cell(int col, int row) { return cells[index(col, row)]; }
    std::vector<GridPosition> blockAround(int col, int row) const;
    bool isColRowEmptySpace(int col, int row) const;
    bool isSurrounded(const std::vector<GridPosition>& piece) const;
    bool needsRock(int col, int row) const;

    Object* addTurf(MeshRef model, int col, int row, float height);
    Object* spawnGrassTile(int col, int row, bool edgeTile);
    Object* addMarker(const char* name, MeshRef model, int col, int row);
    void addRockPiece(int col, int row);

    MapManager* map;
    Object* gameTilesContainer;
    std::vector<Cell> cells;
};

} // namespace qorva
