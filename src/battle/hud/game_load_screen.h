#pragma once

#include "battle/battle_scene.h"
#include "core/load_screen.h"

namespace qorva {

/// Covers the scene until its map has been built, and again while the lobby loads.
class GameLoadScreen : public LoadScreen {
public:
    static GameLoadScreen& build(Widget& canvas, BattleScene& battle);

    /// Fades out, then tells the battle's controller or the editor.
    void gameLoaded();
    /// Shows the cover and loads the lobby.
    void onBackToLobby();

private:
    void onDoneFading();

    BattleScene* battle = nullptr;
};

} // namespace qorva
