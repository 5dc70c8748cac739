#pragma once

#include "battle/map/map_manager.h"
#include "core/audio_manager.h"

#include <deque>

namespace qorva {

/// The editor's changes to a map, cell by cell, keeping its codes, its spawn points and exits and its island in step.
class MapEditing {
public:
    static constexpr size_t MAX_UNDOS = 100;

    MapEditing(MapManager& edited, AudioManager& sounds) : map(edited), audioManager(sounds) {}

    /// Each returns whether it changed the map.
    bool addGroundTileIfAllowed(GridPosition cell);
    bool addSpawnTileIfAllowed(GridPosition cell);
    bool addGoalTileIfAllowed(GridPosition cell);
    bool eraseTile(GridPosition cell);

    /// The next change opens a new undo step.
    void endStroke() { shouldSaveCurrentState = true; }
    void undoLastAction();

    /// Every cell's tile code from the top row down, joined by ",".
    std::string generateMapString() const;

private:
    struct Snapshot {
        std::vector<int> codes;
        std::vector<GridPosition> startPositions, endPositions;
    };

    bool isEditable(GridPosition cell) const;
    bool isSpawn(GridPosition cell) const;
    bool isGoal(GridPosition cell) const;
    int codeAt(GridPosition cell) const { return map.tile(cell.col, cell.row).type; }

    /// Makes the cell plain ground or rock.
    void repaint(GridPosition cell, int code);
    /// Takes away a spawn or exit marker and, with `removeItem`, its entry in the configuration.
    void removeStartOrEndTiles(GridPosition cell, bool removeItem);
    void rebuildAround(GridPosition cell);
    void saveCurrentState();
    void playVaried(int sound, float volume);

    MapManager& map;
    AudioManager& audioManager;
    std::deque<Snapshot> undoStack;
    bool shouldSaveCurrentState = true;
};

} // namespace qorva
