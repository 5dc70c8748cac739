#pragma once

#include "battle/battle_scene.h"
#include "engine/render/drawables.h"

namespace qorva {

/// The bounty that floats up from a dead enemy. Its object is pooled.
class GoldText : public BattlePart {
public:
    static GoldText& build(Object& parent, BattleScene& battle);
    using BattlePart::BattlePart;

    void animate(Vec3 pos, int gold);

private:
    Routine AnimateGoldText(Vec3 from);

    WorldText* textMesh = nullptr;
};

} // namespace qorva
