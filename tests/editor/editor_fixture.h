#pragma once

#include "battle/battle_fixture.h"
#include "editor/playground_ui.h"

namespace qorva {

/// The editor on the data store's map, or on a new one.
struct EditorFixture : BattleFixture {
    EditorFixture() { dataStore().isPlaygroundMode = true; }

    void openEditor() {
        openBattle([](BattleScene& built) { built.playgroundUI = &PlaygroundUI::build(built); });
    }
    void paint(const std::string& tool, GridPosition cell) {
        tap(tool);
        tap(fmt::format("cell:{},{}", cell.col, cell.row));
    }
    int codeAt(int col, int row) const { return battle->mapManager->tile(col, row).type; }
};

} // namespace qorva
