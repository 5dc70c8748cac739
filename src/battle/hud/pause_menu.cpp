/*
 * Opens and closes the pause menu, and on resuming sets the paused parts of the battle going
 * again.
 */
#include "battle/hud/pause_menu.h"

#include "battle/enemies/enemy_manager.h"
#include "battle/hud/info_panel_arcane_shards.h"
#include "battle/hud/next_wave_button.h"
#include "battle/hud/restart_timer.h"
#include "battle/main_manager.h"
#include "core/data_manager.h"
#include "core/history_manager.h"
#include "engine/scene/tween.h"

namespace qorva {
namespace {

constexpr float FADE_SECONDS = 0.5f;

} // namespace

void PauseMenu::show() {
    std::string goals;
    // Goals "A" and "B" become "- A<br>- B". With no goals the text stays empty, which hides their
    // panel.
    for (const std::string& goal : dataStore().starGoals)
        goals += (goals.empty() ? "- " : "<br>- ") + goal;
    showGoals(goals);
    setActive(true);
    // FadeOut() leaves the menu transparent, so it has to be made opaque again.
    widget().alpha = 1;
}

void PauseMenu::onResumeButtonPressed() {
    battle.play(GameAudio::BUTTON_PRESS);
    battle.restartTimer->resume();
    // During a countdown the enemies stay still, as RestartTimer releases them when it ends.
    if (!battle.restartTimer->isCountingDown())
        battle.enemyManager->unpauseEnemies();
    battle.mainManager->unpauseGame();
    battle.nextWaveButton->resumeCooldown();
    battle.infoPanelArcaneShards->unpause();
    hide();
}

void PauseMenu::onGiveUpButtonPressed() {
    battle.play(GameAudio::BUTTON_PRESS);
    HistoryManager::addAction(Actions::QUIT_GAME);
    battle.mainManager->playerQuitGame();
    start(FadeOut());
}

Routine PauseMenu::FadeOut() {
    co_await fade(&widget(), 1, 0, FADE_SECONDS);
    hide();
}

} // namespace qorva
