/*
 * Builds the battle first, because the screens plugged into it are built from it; the playground's
 * is added only when the data store says so.
 */
#include "app/battle_scene.h"

#include "arcade/game_over_screen_arcade.h"
#include "core/data_manager.h"
#include "editor/playground_ui.h"
#include "tutorials/game_tutorial.h"

namespace qorva {

void buildBattleScene(Scene& scene) {
    BattleScene& battle = BattleScene::build(scene);
    if (dataStore().isPlaygroundMode)
        battle.playgroundUI = &PlaygroundUI::build(battle);
    battle.gameOverScreenArcade = &GameOverScreenArcade::build(battle);
    battle.gameTutorial = &GameTutorial::build(battle);
}

} // namespace qorva
