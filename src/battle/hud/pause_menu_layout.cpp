/*
 * Builds the pause menu on a dimmed background: one dialog with the two choices and one with the
 * star goals, which showGoals() turns on or off. The component sits on the background, so hiding
 * it takes both dialogs along.
 */
#include "art/kit.h"
#include "battle/hud/pause_menu.h"

namespace qorva {
namespace {

// Beside the goals, the menu of 560 around 415 spans 135 to 695, and the goals of 790 around -300
// span -695 to 95. That leaves a gap of 40 and centres the pair.
constexpr float MENU_HEIGHT = 480, BESIDE_GOALS = 415;

} // namespace

PauseMenu& PauseMenu::build(Widget& parent, BattleScene& battle) {
    Widget& root = kit::dimmer(parent, "PauseMenu");
    auto& menu = root.add<PauseMenu>(battle);

    const kit::Dialog choices = kit::dialog(root, "PauseMenuContainer", Place::sized({560, MENU_HEIGHT}), "Paused");
    menu.pauseMenuContainer = &choices.panel;
    kit::button(choices.body, "Resume", Place::top(140, {16, 12}), "Resume", kit::Tone::Green,
                menu.handler(&PauseMenu::onResumeButtonPressed))
        .addIcon(kit::icon("play"));
    kit::button(choices.body, "GiveUp", Place::bottom(130, {16, 14}), "Give Up", kit::Tone::Red,
                menu.handler(&PauseMenu::onGiveUpButtonPressed))
        .addIcon(kit::icon("flag"));

    const kit::Dialog goals = kit::dialog(root, "ArcadeStageGoals",
                                          Place::around(anchor::CENTER, {-300, 0}, {790, MENU_HEIGHT}), "Star Goals");
    menu.arcadeStageGoalsContainer = &goals.panel;
    Widget& stars = kit::row(goals.body, "Stars", Place::top(90));
    for (int star = 0; star < 3; ++star)
        kit::image(stars, "Star", Place::sized({84, 84}), kit::icon("star"));
    menu.arcadeStageGoalsText =
        &kit::label(kit::well(goals.body, "Well", Place::fill({0, 100, 0, 0})), "Goals", Place::fill({28, 10}), "",
                    theme::BODY.sized(40).aligned(anchor::LEFT).wrapped());
    menu.hide();
    return menu;
}

void PauseMenu::showGoals(std::string goals) {
    // The text is moved away at the end, so both checks for empty have to come first.
    arcadeStageGoalsContainer->setActive(!goals.empty());
    pauseMenuContainer->position.x = goals.empty() ? 0 : BESIDE_GOALS;
    arcadeStageGoalsText->setText(std::move(goals));
}

} // namespace qorva
