/*
 * Edits the map's cells one at a time and can undo the edits. Every change passes through repaint,
 * which saves the old state if one is due, clears the markers and sets the new code; then the
 * ground and rocks around the cell are rebuilt. Spawn and goal points live in two places, the
 * config's lists and the visual markers, and both must change together. The editing methods return
 * whether they changed anything.
 */
#include "battle/map/map_editing.h"

#include "core/records/tables.h"

namespace qorva {
namespace {

constexpr float BUILD_VOLUME = 0.4f, ERASE_VOLUME = 0.25f, UNDO_VOLUME = 0.75f;

} // namespace

// The outer ring stays rock, which the path search relies on.
bool MapEditing::isEditable(GridPosition cell) const {
    // In a map 10 cells wide, columns 1 to 8 can be edited.
    return cell.col > 0 && cell.row > 0 && cell.col < map.config().gridWidth - 1 &&
           cell.row < map.config().gridHeight - 1;
}

bool MapEditing::isSpawn(GridPosition cell) const { return map.visuals().at(cell.col, cell.row).startTile != nullptr; }

bool MapEditing::isGoal(GridPosition cell) const { return map.visuals().at(cell.col, cell.row).endTile != nullptr; }

bool MapEditing::addGroundTileIfAllowed(GridPosition cell) {
    // Plain ground is refused as there is nothing to change, but ground with a spawn or goal
    // marker is accepted, which strips the marker.
    if (!isEditable(cell) || (codeAt(cell) == TileCode::GROUND && !isSpawn(cell) && !isGoal(cell)))
        return false;
    repaint(cell, TileCode::GROUND);
    rebuildAround(cell);
    return true;
}

bool MapEditing::addSpawnTileIfAllowed(GridPosition cell) {
    if (!isEditable(cell) || isSpawn(cell))
        return false;
    // Has to come before the new position is added: it saves the state for undo and removes any
    // marker the cell had, so a goal turns into a spawn.
    repaint(cell, TileCode::GROUND);
    map.config().startPositions.push_back(cell);
    map.visuals().addStartTile(cell.col, cell.row);
    rebuildAround(cell);
    return true;
}

bool MapEditing::addGoalTileIfAllowed(GridPosition cell) {
    if (!isEditable(cell) || isGoal(cell))
        return false;
    repaint(cell, TileCode::GROUND);
    map.config().endPositions.push_back(cell);
    map.visuals().addEndTile(cell.col, cell.row);
    rebuildAround(cell);
    return true;
}

bool MapEditing::eraseTile(GridPosition cell) {
    // Spawn and goal cells are ground too, so erasing one also removes its marker and position.
    if (!isEditable(cell) || codeAt(cell) != TileCode::GROUND)
        return false;
    repaint(cell, TileCode::ROCK);
    rebuildAround(cell);
    return true;
}

void MapEditing::repaint(GridPosition cell, int code) {
    if (code == TileCode::GROUND)
        playVaried(GameAudio::BUILD_TOWER, BUILD_VOLUME);
    else
        playVaried(GameAudio::SELL_TOWER, ERASE_VOLUME);
    // The flag is used up by the first repaint, so all the changes until it is set again share one
    // undo step. The state is saved before the cell is touched.
    if (std::exchange(shouldSaveCurrentState, false))
        saveCurrentState();
    removeStartOrEndTiles(cell, true);
    map.tile(cell.col, cell.row).type = code;
}

// Undo passes false for removeItem, because it replaces both lists as a whole afterwards.
void MapEditing::removeStartOrEndTiles(GridPosition cell, bool removeItem) {
    const auto removeFirst = [&](std::vector<GridPosition>& ends) {
        if (const auto found = std::ranges::find(ends, cell); removeItem && found != ends.end())
            ends.erase(found);
    };
    // Both checks look at the visual markers, so the markers may only be removed after them.
    if (isSpawn(cell))
        removeFirst(map.config().startPositions);
    if (isGoal(cell))
        removeFirst(map.config().endPositions);
    // The path update marks spawn points as well as exits.
    map.tile(cell.col, cell.row).isExit = false;
    map.visuals().removeMarkers(cell.col, cell.row);
}

void MapEditing::rebuildAround(GridPosition cell) {
    MapVisuals& island = map.visuals();
    island.clearGroundAndGrassTiles(cell.col, cell.row);
    island.addGroundAndGrassTilesAroundGridSquare(cell.col, cell.row);
    island.clearRocksUnderTiles(cell.col, cell.row);
    island.addRocksUnderTiles();
}

void MapEditing::saveCurrentState() {
    const Config& config = map.config();
    // When the stack is full, the oldest state is dropped to make room.
    if (undoStack.size() >= MAX_UNDOS)
        undoStack.pop_front();
    Snapshot& snapshot = undoStack.emplace_back(Snapshot{{}, config.startPositions, config.endPositions});
    // Row by row from row 0, which undo relies on for its index: in a map 10 wide, column 3 of row
    // 2 is entry 23.
    for (int row = 0; row < config.gridHeight; ++row)
        for (int col = 0; col < config.gridWidth; ++col)
            snapshot.codes.push_back(codeAt({col, row}));
}

void MapEditing::undoLastAction() {
    if (undoStack.empty())
        return playVaried(GameAudio::EMPTY_CLICK, UNDO_VOLUME);
    playVaried(GameAudio::UNDO, UNDO_VOLUME);
    Snapshot snapshot = std::move(undoStack.back());
    undoStack.pop_back();

    Config& config = map.config();
    MapVisuals& island = map.visuals();
    for (int row = 0; row < config.gridHeight; ++row) {
        for (int col = 0; col < config.gridWidth; ++col) {
            island.clearGroundAndGrassTiles(col, row);
            removeStartOrEndTiles({col, row}, false);
            island.clearRocksUnderTiles(col, row);
            // Replaces the whole tile, so everything beyond its position and code falls back to
            // its default.
            map.tile(col, row) = {col, row, snapshot.codes[size_t(col + row * config.gridWidth)]};
        }
    }
    // The lists must be restored after the loop, which still clears the old markers, and before
    // the new markers are drawn.
    config.startPositions = std::move(snapshot.startPositions);
    config.endPositions = std::move(snapshot.endPositions);
    island.renderGridTiles();
    island.addStartAndEndTiles();
    island.addRocksUnderTiles();
}

std::string MapEditing::generateMapString() const {
    const Config& config = map.config();
    std::vector<int> codes;
    // Starts with the highest row, unlike the snapshots: a bottom row of 1,0 under a top row of
    // 0,1 gives "0,1,1,0".
    for (int row = config.gridHeight - 1; row >= 0; --row)
        for (int col = 0; col < config.gridWidth; ++col)
            codes.push_back(codeAt({col, row}));
    return fmt::to_string(fmt::join(codes, ","));
}

void MapEditing::playVaried(int sound, float volume) { audioManager.PlayOneShot(sound, 0.95f, 1.05f, volume); }

} // namespace qorva
