/*
 * Builds and repairs the models of the floating island from the cell types in MapManager. Turf
 * depends on whether a cell borders something other than ground, and rocks hang in pieces of one,
 * two or four cells, with a model just for those that touch the edge. `cells` remembers which
 * models and which rock piece belong to a cell, so that an edit can clear the surroundings of one
 * cell and build them anew. The old models have to go and the new type has to be set before
 * anything is added, because the adding methods read the type and pass over cells that are not
 * ground.
 */
#include "battle/map/map_visuals.h"

#include "art/battle_models.h"
#include "battle/map/map_manager.h"
#include "core/records/tables.h"
#include "engine/engine.h"
#include "engine/render/drawables.h"

namespace qorva {
namespace {

constexpr float MARKER_HEIGHT = -0.25f, EDGE_GRASS_HEIGHT = 0.01f;
constexpr int GRASS_DRAWS = 26, DECORATED_GRASSES = 5;
constexpr Color DARK_SQUARE{0.93f, 0.95f, 0.92f}, PAINTABLE_CELL{1, 1, 1, 0.16f};

struct RockSize {
    int columns = 1, rows = 1;
};

/// Picks a piece that fits the uncovered ground to the east, south and south-east.
RockSize chooseRockPiece(bool east, bool south, bool southEast) {
    constexpr RockSize SINGLE{1, 1}, EAST_WEST{2, 1}, NORTH_SOUTH{1, 2}, BLOCK{2, 2};
    if (!east && !south)
        return SINGLE;
    const int draw = rng().whole(0, 99);
    // With all three neighbours free, 10 draws in 100 give a single, 20 each of the two long
    // pieces and 50 the block.
    if (east && south && southEast)
        return draw < 10 ? SINGLE : draw < 30 ? EAST_WEST : draw < 50 ? NORTH_SOUTH : BLOCK;
    if (draw < 30)
        return SINGLE;
    // With both sides free but not the corner, draws 30 to 64 go east and 65 to 99 go south. With
    // one side free, all 70 go that way.
    return east && (!south || draw < 65) ? EAST_WEST : NORTH_SOUTH;
}

// Empties the caller's pointer as well, so that a cell never keeps one to a destroyed model. A
// null pointer is fine.
void discard(Object*& model) {
    if (!model)
        return;
    model->setActive(false);
    std::exchange(model, nullptr)->destroy();
}

bool isListed(const std::vector<GridPosition>& cells, GridPosition cell) { return std::ranges::count(cells, cell) > 0; }

} // namespace

MapVisuals::MapVisuals(MapManager& shown, Object& container)
    : map(&shown), gameTilesContainer(&container), cells(size_t(shown.config().gridWidth * shown.config().gridHeight)) {
}

size_t MapVisuals::index(int col, int row) const { return size_t(col + row * map->config().gridWidth); }

// Cells off the map are left out, so a corner cell yields 4 positions instead of 9 and callers can
// index each one unchecked.
std::vector<GridPosition> MapVisuals::blockAround(int col, int row) const {
    constexpr GridPosition OFFSETS[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
    std::vector<GridPosition> block;
    for (const GridPosition offset : OFFSETS)
        if (map->contains(col + offset.col, row + offset.row))
            block.push_back({col + offset.col, row + offset.row});
    return block;
}

// A cell off the map counts as not being ground, so callers can ask about neighbours without a
// bounds check.
bool MapVisuals::isColRowEmptySpace(int col, int row) const {
    return map->contains(col, row) && map->tile(col, row).type == TileCode::GROUND;
}

// Diagonal neighbours play no part. In a larger piece the parts are also neighbours of each other,
// and pass because they are ground themselves.
bool MapVisuals::isSurrounded(const std::vector<GridPosition>& piece) const {
    return std::ranges::all_of(piece, [this](GridPosition part) {
        return isColRowEmptySpace(part.col + 1, part.row) && isColRowEmptySpace(part.col - 1, part.row) &&
               isColRowEmptySpace(part.col, part.row + 1) && isColRowEmptySpace(part.col, part.row - 1);
    });
}

void MapVisuals::createInvisTiles() {
    // The outer ring gets no squares, as it has to stay closed: a map 10 wide and 8 high gets 8 x
    // 6 of them.
    for (int row = 1; row < map->config().gridHeight - 1; ++row) {
        for (int col = 1; col < map->config().gridWidth - 1; ++col) {
            Object& square =
                addModel(*gameTilesContainer, "InvisTile", flatSquareModel(), cellCentre(col, row, MARKER_HEIGHT));
            square.scale = Vec3{0.9f};
            square.get<MeshRenderer>()->tint = PAINTABLE_CELL;
        }
    }
}

void MapVisuals::renderGridTiles() {
    for (int row = 0; row < map->config().gridHeight; ++row)
        for (int col = 0; col < map->config().gridWidth; ++col)
            determineGridTileNeighbors(col, row);
}

void MapVisuals::determineGridTileNeighbors(int col, int row) {
    // Leaves the cell untouched, old turf included, if it is an end or not ground. Stripping such
    // a cell takes `clearGroundAndGrassTiles`.
    if (!isColRowEmptySpace(col, row) || isListed(map->config().startPositions, {col, row}) ||
        isListed(map->config().endPositions, {col, row}))
        return;
    Cell& models = cell(col, row);
    discard(models.groundTile);
    discard(models.grassTile);
    const bool edgeTile = !isSurrounded({{col, row}});
    if (edgeTile)
        models.groundTile = addTurf(groundTileModel(), col, row, 0);
    models.grassTile = spawnGrassTile(col, row, edgeTile);
}

Object* MapVisuals::spawnGrassTile(int col, int row, bool edgeTile) {
    // Draws 0 to 4 of the 26 pick decorated models 1 to 5, and the rest mean plain model 0. At the
    // edge a plain draw yields nothing, since the ground model already covers the cell, and a
    // decorated one is lifted slightly above that model.
    const int draw = rng().whole(0, GRASS_DRAWS - 1);
    const bool decorated = draw < DECORATED_GRASSES;
    if (edgeTile && !decorated)
        return nullptr;
    return addTurf(grassTileModel(decorated ? draw + 1 : 0), col, row, edgeTile ? EDGE_GRASS_HEIGHT : 0);
}

// Chequered, so that the player can count cells.
Object* MapVisuals::addTurf(MeshRef model, int col, int row, float height) {
    Object& turf = gameTilesContainer->addChild("Turf");
    turf.position = cellCentre(col, row, height);
    turf.add<MeshRenderer>(std::move(model), (col + row) % 2 ? DARK_SQUARE : Color{});
    return &turf;
}

void MapVisuals::addStartAndEndTiles() {
    for (const GridPosition spawn : map->config().startPositions)
        addStartTile(spawn.col, spawn.row);
    for (const GridPosition exit : map->config().endPositions)
        addEndTile(exit.col, exit.row);
}

void MapVisuals::addStartTile(int col, int row) {
    // Overwrites the pointer without destroying what it held, so a marker already there has to go
    // through `removeMarkers` first.
    cell(col, row).startTile = addMarker("StartTile", startTileModel(), col, row);
}

void MapVisuals::addEndTile(int col, int row) {
    cell(col, row).endTile = addMarker("EndTile", endTileModel(), col, row);
}

Object* MapVisuals::addMarker(const char* name, MeshRef model, int col, int row) {
    map->tile(col, row).canBeFrozen = false;
    return &addModel(*gameTilesContainer, name, std::move(model), cellCentre(col, row, MARKER_HEIGHT));
}

void MapVisuals::removeMarkers(int col, int row) {
    discard(cell(col, row).startTile);
    discard(cell(col, row).endTile);
}

bool MapVisuals::needsRock(int col, int row) const {
    // The type test comes first because it also rejects cells off the map, which `at` would index
    // unchecked.
    return isColRowEmptySpace(col, row) && !at(col, row).parentRockTilePos;
}

void MapVisuals::addRocksUnderTiles() {
    // Pieces grow east and south from their anchor, which is where this scan has yet to go. That
    // is why `addRockPiece` needs to look at just three neighbours.
    for (int row = map->config().gridHeight - 1; row >= 0; --row)
        for (int col = 0; col < map->config().gridWidth; ++col)
            if (needsRock(col, row))
                addRockPiece(col, row);
}

void MapVisuals::addRockPiece(int col, int row) {
    const float depth = rng().range(-0.85f, -0.35f);
    const float dz = rng().range(-0.2f, 0.2f), dx = rng().range(-0.2f, 0.2f);
    const float turn = rng().range(-5, 5);
    const auto [columns, rows] =
        chooseRockPiece(needsRock(col + 1, row), needsRock(col, row - 1), needsRock(col + 1, row - 1));

    Cell& anchorCell = cell(col, row);
    for (int south = 0; south < rows; ++south) {
        for (int east = 0; east < columns; ++east) {
            // Each covered cell points to the anchor, the anchor itself included, and the anchor
            // lists them all. A 2 x 1 piece at column 4, row 7 covers (4, 7) and (5, 7), and both
            // get (4, 7) as parent.
            cell(col + east, row - south).parentRockTilePos = GridPosition{col, row};
            anchorCell.rockTilePositions.push_back({col + east, row - south});
        }
    }
    // A piece inside the island gets no model but stays recorded. That keeps its cells from being
    // covered twice and lets `clearRocksUnderTiles` release it when an edit opens the ground
    // beside it.
    if (isSurrounded(anchorCell.rockTilePositions))
        return;

    const bool isBlock = columns > 1 && rows > 1;
    // A block moves to the middle of its four cells: anchored at (4, 7), from x 4.5, z 7.5 to x 5,
    // z 7. A long piece is only nudged at random across its length, and a single stays centred.
    const Vec3 shift = isBlock ? Vec3{0.5f, 0, -0.5f} : Vec3{rows > 1 ? dx : 0, 0, columns > 1 ? dz : 0};
    anchorCell.rock =
        &addModel(*gameTilesContainer, "Rock", hangingRockModel(columns, rows), cellCentre(col, row, depth) + shift);
    anchorCell.rock->rotation = euler(0, turn, 0);
}

void MapVisuals::clearRocksUnderTiles(int col, int row) {
    // Pieces are removed whole, even where they stick out of the block: around (5, 5), a 2 x 2
    // piece anchored at (6, 4) also uncovers (7, 4), (6, 3) and (7, 3). `addRocksUnderTiles` has
    // to run afterwards, as it looks at the whole map.
    for (const GridPosition near : blockAround(col, row)) {
        const std::optional<GridPosition> parent = at(near.col, near.row).parentRockTilePos;
        if (!parent)
            continue;
        Cell& anchorCell = cell(parent->col, parent->row);
        // Once their parent is reset, the piece's other cells are skipped when the outer loop
        // comes to them.
        for (const GridPosition part : std::exchange(anchorCell.rockTilePositions, {}))
            cell(part.col, part.row).parentRockTilePos.reset();
        discard(anchorCell.rock);
    }
}

void MapVisuals::clearGroundAndGrassTiles(int col, int row) {
    for (const GridPosition near : blockAround(col, row)) {
        discard(cell(near.col, near.row).groundTile);
        discard(cell(near.col, near.row).grassTile);
    }
}

void MapVisuals::addGroundAndGrassTilesAroundGridSquare(int col, int row) {
    // The neighbours are redone too, because the edited cell's type decides whether they lie at
    // the edge.
    for (const GridPosition near : blockAround(col, row))
        determineGridTileNeighbors(near.col, near.row);
}

} // namespace qorva
