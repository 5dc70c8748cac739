/*
 * Builds the settings panel: a grid of number cards, a row with the tower and ability tiles, and a
 * row of toggles, all in one scrolling list. Number cards come from the NUMBER_SETTINGS table and
 * tiles from the ids in a default MapSettings, so both follow their data. The widgets are made
 * without current values; show fills them in from the settings.
 */
#include "art/models.h"
#include "editor/settings_panel.h"

namespace qorva {
namespace {

using namespace theme;

constexpr Vec2 CELL{556, 170};
constexpr float CHOICE_TILE = 108;

Sprite abilityPicture(int id) { return kit::icon("ability_" + std::to_string(id)); }

} // namespace

SettingsPanel& SettingsPanel::build(Widget& parent, AudioManager& sounds, kit::Action onClose) {
    Widget& root = kit::dimmer(parent, "SettingsPanel");
    auto& panel = root.add<SettingsPanel>();
    panel.audioManager = &sounds;
    const kit::Dialog frame =
        kit::dialog(root, "Frame", Place::sized({1810, 1030}), "Map Settings", std::move(onClose));
    panel.list = &kit::list(frame.body, "List", Place::fill({-12, -12}), Layout::Kind::Column, 12);
    Widget& content = panel.list->content();

    // Three rows of 170 and two gaps of 12 make 534, enough for nine numbers in three columns. A
    // tenth would need a fourth row and more height.
    Widget& numbers = kit::grid(content, "Numbers", Place::top(3 * CELL.y + 24), 3, 12);
    for (size_t i = 0; i < NUMBER_SETTINGS.size(); ++i)
        panel.buildNumber(numbers, i);

    Widget& choices = kit::row(content, "Choices", Place::top(200), 12);
    panel.buildChoice(choices, panel.towers, &SettingsPanel::onTowerSelected, "Tower", towerPortrait, "Towers",
                      "Keep at least one tower");
    panel.buildChoice(choices, panel.abilities, &SettingsPanel::onArcaneAbilitySelected, "Ability", abilityPicture,
                      "Arcane Abilities", "Keep at least one ability");

    Widget& toggles = kit::row(content, "Toggles", Place::top(96), 12);
    const auto addToggle = [&](const char* name, const char* text, void (SettingsPanel::*onToggle)(bool)) {
        Toggle& toggle =
            kit::checkBox(kit::card(toggles, "Card", Place::sized({840, 96})), name, Place::fill({PADDING, 0}), text);
        // The handler outlives this call, so it copies the method pointer and refers to the panel
        // itself, not to anything local to build.
        toggle.onChanged = [&panel, onToggle](bool on) { (panel.*onToggle)(on); };
        return &toggle;
    };
    panel.useGameUpgradesToggle =
        addToggle("UseGameUpgrades", "Power-ups apply on this map", &SettingsPanel::onUseGameUpgradesToggle);
    panel.useRelicUpgradesToggle =
        addToggle("UseRelicUpgrades", "Relic bonuses apply on this map", &SettingsPanel::onUseRelicUpgradesToggle);
    panel.hide();
    return panel;
}

void SettingsPanel::buildNumber(Widget& parent, size_t index) {
    const NumberSetting& setting = NUMBER_SETTINGS[index];
    // The card is named after the increase action without its first three characters. An action
    // shorter than that would make substr throw.
    Widget& card = kit::card(parent, std::string{setting.increase}.substr(3), Place::sized(CELL));
    kit::amount(card, "Label", Place::top(56, {GAP, 8}), kit::icon(setting.icon), VALUE.sized(33))
        .setText(setting.label);

    Widget& controls = card.addWidget("Controls", Place::bottom(84, {24, 16}));
    // Keeps 124 free on both sides, for a button of 108 and a space of 16.
    valueTexts[index] = &kit::label(kit::well(controls, "Well", Place::fill({124, 0})), "Value", Place::fill(8), "",
                                    HEADING.colored(TEXT_GOLD));
    const auto addButton = [&](const std::string& action, const char* icon, const Place& place) {
        Button& button = kit::iconButton(controls, action, place, kit::icon(icon), kit::Tone::Blue, {});
        // Uses press and release in place of a click, so that holding the button repeats the step.
        // The action is copied into the handler because the parameter is gone by the time of a
        // press.
        button.onPress = [this, action] { OnButtonPressStart(action); };
        button.onRelease = handler(&SettingsPanel::OnButtonPressEnd);
    };
    addButton(setting.decrease, "minus", Place::left(108));
    addButton(setting.increase, "plus", Place::right(108));
}

void SettingsPanel::buildChoice(Widget& parent, Choice& choice, void (SettingsPanel::*onChosen)(int),
                                const std::string& kind, Sprite (*picture)(int), std::string title,
                                std::string warning) {
    // The default settings serve as the full list of ids, so every tower or ability on offer has
    // to be in the defaults. The map's current choice does not affect which tiles are made.
    const std::vector<int> all = MapSettings{}.*choice.chosen;
    // Each tile takes 108 and a gap of 14, and 47 is added for the sides: six tiles give 6 * 122 +
    // 47 = 779.
    Widget& card = kit::card(parent, kind + "Choice", Place::sized({float(all.size()) * (CHOICE_TILE + 14) + 47, 200}));
    kit::label(card, "Title", Place::top(56, 8), std::move(title), VALUE);

    Widget& tiles = kit::row(card, "Tiles", Place::bottom(CHOICE_TILE + 8, {0, 18}), 14);
    for (const int id : all) {
        // The tile passes its own id to the handler, which is the same method for all tiles of the
        // card.
        kit::FatButton& tile =
            kit::button(tiles, kind + std::to_string(id), Place::sized({CHOICE_TILE, CHOICE_TILE + 8}), "",
                        kit::Tone::Blue, [this, onChosen, id] { (this->*onChosen)(id); });
        kit::image(tile.face(), "Picture", Place::fill(8), picture(id));
        Widget& overlay =
            kit::shape(tile.widget(), "Disabled", Place::fill(), {.top = INK.withAlpha(0.72f), .radius = BUTTON_RADIUS})
                .widget();
        kit::image(overlay, "Cross", Place::fill(28), kit::icon("cross"));
        // Lets refresh find the cover by id and show it when that id is left out.
        choice.disabledOverlays[id] = &overlay;
    }
    // Keeps the parent of the widget that the badge returns, so that showing and fading the
    // warning takes in the whole badge and not just its inner part.
    choice.warning = kit::badge(card, "Warning", Place::top(52, {120, 8}), std::move(warning)).widget().parentWidget();
}

} // namespace qorva
