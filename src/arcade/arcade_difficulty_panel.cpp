/*
 * Keeps the chosen difficulty in the preferences and the data store. Opening the screen replays
 * the stored choice as a press, with its click; showSelection then lights the matching button and
 * tells the arcade, which reads the store, so the store is written first.
 */
#include "arcade/arcade_difficulty_panel.h"

#include "arcade/arcade.h"
#include "engine/engine.h"

namespace qorva {
namespace {

constexpr float UNSELECTED_OPACITY = 0.3f;

} // namespace

void ArcadeDifficultyPanel::init() { onDifficultyButtonPressed(dataStore().arcadeDifficulty); }

void ArcadeDifficultyPanel::onDifficultyButtonPressed(int difficulty) {
    arcade->mainLobby->click();
    preferences().setInt("ArcadeDifficulty", difficulty);
    preferences().save();
    dataStore().arcadeDifficulty = difficulty;
    showSelection();
}

void ArcadeDifficultyPanel::showSelection() {
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->widget().alpha = int(i) == dataStore().arcadeDifficulty ? 1 : UNSELECTED_OPACITY;
    arcade->onDifficultyChanged(dataStore().arcadeDifficulty);
}

} // namespace qorva
