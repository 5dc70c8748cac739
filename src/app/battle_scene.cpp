#include "app/battle_scene.h"

#include "arcade/game_over_screen_arcade.h"
#include "core/data_manager.h"
#include "editor/playground_ui.h"

namespace qorva {

void buildBattleScene(Scene& scene) {
    BattleScene& battle = BattleScene::build(scene);
    if (dataStore().isPlaygroundMode)
        battle.playgroundUI = &PlaygroundUI::build(battle);
    battle.gameOverScreenArcade = &GameOverScreenArcade::build(battle);
}

} // namespace qorva
