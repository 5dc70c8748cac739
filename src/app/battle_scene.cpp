#include "app/battle_scene.h"

#include "battle/battle_scene.h"

namespace qorva {

void buildBattleScene(Scene& scene) { BattleScene::build(scene); }

} // namespace qorva
