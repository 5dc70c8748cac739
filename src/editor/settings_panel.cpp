/*
 * Applies the player's input to the settings and redraws the widgets from them. Number buttons run
 * a routine that repeats while they are held, tiles add or remove an id in a list, and toggles set
 * a flag. Each of these reports to the owner through onChangesMade.
 */
#include "editor/settings_panel.h"

#include "engine/scene/tween.h"

namespace qorva {
namespace {

constexpr float FIRST_REPEAT = 0.5f, SECOND_REPEAT = 0.1f, REPEAT_SPEED_UP = 0.98f, SHORTEST_REPEAT = 0.0005f;
constexpr float WARNING_FADE = 0.25f, WARNING_STAY = 1;

} // namespace

void SettingsPanel::show() {
    setActive(true);
    towers.warning->setActive(false);
    abilities.warning->setActive(false);
    useGameUpgradesToggle->setOn(settings.useGameUpgrades);
    useRelicUpgradesToggle->setOn(settings.useRelicUpgrades);
    refresh();
    list->setPosition(0);
}

void SettingsPanel::refresh() {
    for (size_t i = 0; i < NUMBER_SETTINGS.size(); ++i)
        valueTexts[i]->setText(NUMBER_SETTINGS[i].text(settings));
    // A tile is crossed out exactly when its id is missing from the chosen list.
    for (const Choice* choice : {&towers, &abilities})
        for (const auto& [id, overlay] : choice->disabledOverlays)
            overlay->setActive(std::ranges::count(settings.*choice->chosen, id) == 0);
}

void SettingsPanel::OnButtonPressStart(const std::string& action) {
    // Only one hold runs at a time, and a press is reported once, however often it repeats.
    holdRoutine.stop();
    holdRoutine = start(Hold(action));
    onChangesMade();
}

// Takes the action by value, since the coroutine lives on after its caller has returned. It steps
// at once, waits 0.5 s, then repeats after 0.1, 0.098, 0.09604 s and so on down to the shortest
// pause. It has no end of its own; releasing the button stops it.
Routine SettingsPanel::Hold(std::string action) {
    ExecuteAction(action);
    co_await seconds(FIRST_REPEAT);
    for (float pause = SECOND_REPEAT;; pause = std::max(SHORTEST_REPEAT, pause * REPEAT_SPEED_UP)) {
        ExecuteAction(action);
        co_await seconds(pause);
    }
}

// An unknown action does nothing.
void SettingsPanel::ExecuteAction(const std::string& action) {
    for (const NumberSetting& setting : NUMBER_SETTINGS) {
        const int direction = action == setting.increase ? 1 : action == setting.decrease ? -1 : 0;
        if (direction != 0 && setting.step(settings, direction))
            audioManager->Play(GameAudio::EMPTY_CLICK);
    }
    refresh();
}

void SettingsPanel::onToggled(bool MapSettings::*flag, bool on) {
    audioManager->Play(GameAudio::EMPTY_CLICK);
    settings.*flag = on;
    onChangesMade();
}

void SettingsPanel::onSelected(Choice& choice, int id) {
    audioManager->Play(GameAudio::EMPTY_CLICK);
    std::vector<int>& chosen = settings.*choice.chosen;
    // The last one left cannot be removed. With {1, 2} chosen, tapping 2 leaves {1}; tapping 1
    // then only shows the warning and reports no change.
    if (chosen == std::vector{id}) {
        choice.warningFade.stop();
        choice.warningFade = start(showBriefly(choice.warning, WARNING_FADE, WARNING_STAY));
        return;
    }
    // Nothing erased means the id was not chosen, so the tap adds it, at the end of the list.
    if (std::erase(chosen, id) == 0) {
        chosen.push_back(id);
        choice.warning->setActive(false);
    }
    onChangesMade();
    refresh();
}

} // namespace qorva
