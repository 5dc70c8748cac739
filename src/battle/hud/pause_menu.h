#pragma once

#include "battle/battle_scene.h"
#include "engine/ui/text.h"

namespace qorva {

/// Offers to resume or give up, beside an arcade stage's star goals.
class PauseMenu : public BattlePart {
public:
    static PauseMenu& build(Widget& parent, BattleScene& battle);
    using BattlePart::BattlePart;

    void show();
    void hide() { setActive(false); }

private:
    void onResumeButtonPressed();
    void onGiveUpButtonPressed();
    Routine FadeOut();
    /// An empty text hides the goals' panel.
    void showGoals(std::string goals);

    Widget *pauseMenuContainer = nullptr, *arcadeStageGoalsContainer = nullptr;
    Text* arcadeStageGoalsText = nullptr;
};

} // namespace qorva
