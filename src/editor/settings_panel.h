/*
 * Keeps a map's rules in a public value and declares the panel that edits them. The owner reads
 * the rules directly, calls show to open the panel and is told of edits through a callback. Towers
 * and abilities share one path, which is told by a Choice which list to work on.
 */
#pragma once

#include "art/kit.h"
#include "core/audio_manager.h"
#include "editor/map_settings.h"

namespace qorva {

/// The editor's panel for a map's rules.
class SettingsPanel : public Component {
public:
    static SettingsPanel& build(Widget& parent, AudioManager& sounds, kit::Action onClose);

    // Also copies the current settings into the widgets, which otherwise keep showing the old
    // values if the settings are replaced from outside.
    void show();
    void hide() { setActive(false); }

    MapSettings settings;
    std::function<void()> onChangesMade;

private:
    /// The towers or the abilities: any may be left out of a map, but not all.
    struct Choice {
        // Names the list within any MapSettings, so the same Choice reaches the panel's own
        // settings and the defaults that buildChoice reads.
        std::vector<int> MapSettings::*chosen;
        // Keyed by tower or ability id; filled by buildChoice.
        std::map<int, Widget*> disabledOverlays = {};
        Widget* warning = nullptr;
        RoutineHandle warningFade = {};
    };

    void buildNumber(Widget& parent, size_t index);
    void buildChoice(Widget& parent, Choice& choice, void (SettingsPanel::*onChosen)(int), const std::string& kind,
                     Sprite (*picture)(int), std::string title, std::string warning);

    void OnButtonPressStart(const std::string& action);
    void OnButtonPressEnd() { holdRoutine.stop(); }
    Routine Hold(std::string action);
    void ExecuteAction(const std::string& action);
    void onUseGameUpgradesToggle(bool on) { onToggled(&MapSettings::useGameUpgrades, on); }
    void onUseRelicUpgradesToggle(bool on) { onToggled(&MapSettings::useRelicUpgrades, on); }
    void onToggled(bool MapSettings::*flag, bool on);
    void onTowerSelected(int towerId) { onSelected(towers, towerId); }
    void onArcaneAbilitySelected(int arcaneAbilityId) { onSelected(abilities, arcaneAbilityId); }
    void onSelected(Choice& choice, int id);
    void refresh();

    AudioManager* audioManager = nullptr;
    ScrollView* list = nullptr;
    // Same index as NUMBER_SETTINGS; null until buildNumber has run.
    std::array<Text*, NUMBER_SETTINGS.size()> valueTexts{};
    Toggle* useGameUpgradesToggle = nullptr;
    Toggle* useRelicUpgradesToggle = nullptr;
    Choice towers{&MapSettings::availableTowers}, abilities{&MapSettings::availableArcaneAbilities};
    RoutineHandle holdRoutine;
};

} // namespace qorva
