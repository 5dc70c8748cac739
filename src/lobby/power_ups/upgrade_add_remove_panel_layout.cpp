/*
 * Builds the power-up dialog: emblem, description and the two price buttons on the left, the
 * scrolling list of levels on the right. The widgets start with empty texts and the panel starts
 * hidden, so init has to fill it before it is of use. Presses go to the panel's own handlers,
 * while closing goes to the tab that owns the dialog, which must therefore outlive it.
 */
#include "lobby/page.h"
#include "lobby/power_ups/game_customizations.h"
#include "lobby/power_ups/upgrade_add_remove_panel.h"

namespace qorva {
namespace {

using namespace theme;

constexpr size_t FIRST_ROWS = 30;
constexpr float SIDE_WIDTH = 560;

/// A button that shows its price in gold; returns the price.
Text& costButton(Widget& side, const char* text, float bottom, kit::Tone tone, kit::Action onClick) {
    kit::FatButton& button = kit::button(side, fmt::format("{}Container", text), Place::bottom(116, {0, bottom}), text,
                                         tone, std::move(onClick));
    // The label and the price each take 250 with a margin of 24, which is 548 of the 560 that the
    // side is wide. That leaves 12 between them, so a narrower side would make them overlap.
    button.label().widget().setPlace(Place::left(250, {24, 4}));
    return kit::amount(button.face(), "Cost", Place::right(250, {24, 4}), kit::icon("gold"), VALUE.sized(44));
}

// Climbs three parents from the price text to reach the whole button. This relies on how
// kit::amount and the button's face nest their widgets; one layer more or less there would make it
// return a different widget, and the panel would then act on the wrong one.
Widget* buttonOf(const Text& cost) { return cost.widget().parentWidget()->parentWidget()->parentWidget(); }

} // namespace

PowerupLevelDesc& PowerupLevelDesc::build(Widget& list) {
    Widget& root = list.addWidget("PowerUpLevelDescRow", Place::top(77));
    auto& row = root.add<PowerupLevelDesc>();
    row.glow = RowBackground::build(root, OWN_ROW_CARD.lighter(0.1f));
    row.level = &kit::label(root, "Level", Place::left(76, {10, 4}), "", VALUE.sized(40).colored(TEXT_GOLD));
    row.description =
        &kit::label(root, "Description", Place::fill({98, 4, GAP, 4}), "", BODY.wrapped().aligned(anchor::LEFT));
    return row;
}

UpgradeAddRemovePanel& UpgradeAddRemovePanel::build(Widget& parent, GameCustomizations& tab, MainLobby& lobby) {
    Widget& root = kit::dimmer(parent, "UpgradeAddRemovePanel");
    auto& panel = root.add<UpgradeAddRemovePanel>();
    panel.mainLobby = &lobby;
    panel.customizations = &tab;
    const kit::Dialog frame =
        kit::dialog(root, "Dialog", Place::sized({1600, 900}), "", [&tab] { tab.onCloseGameUpgradePanel(true); });
    panel.titleText = &frame.title;

    Widget& side = frame.body.addWidget("Side", Place::left(SIDE_WIDTH));
    panel.icon = &buildEmblem(side, anchor::TOP, {0, -156}, 210, {});
    panel.descriptionText = &kit::label(side, "Description", Place::top(170, {10, 308}), "", BODY.sized(38).wrapped());
    panel.addCostText = &costButton(side, "Add", 138, kit::Tone::Green,
                                    panel.handler(&UpgradeAddRemovePanel::onAddPowerupsButtonPressed));
    // Remove covers the heights 4 to 120 and Add starts at 138, so 18 stays free between the two
    // buttons.
    panel.removeCostText = &costButton(side, "Remove", 4, kit::Tone::Red,
                                       panel.handler(&UpgradeAddRemovePanel::onRemovePowerupsButtonPressed));
    panel.addContainer = buttonOf(*panel.addCostText);
    panel.removeContainer = buttonOf(*panel.removeCostText);

    Widget& well = kit::well(frame.body, "Levels", Place::fill({SIDE_WIDTH + PADDING, 0, 0, 0}));
    panel.levelList = &kit::list(well, "LevelList", Place::fill({0, 8}), Layout::Kind::Column, 8);
    // levelList has to be set first, because the function reads it for each row it makes. The
    // capture refers to the component itself and not to a local of build, so it stays valid after
    // build returns.
    panel.powerUpLevelDescRows.create(
        "PowerUpLevelDescRow",
        FIRST_ROWS, [&panel]() -> auto& { return PowerupLevelDesc::build(panel.levelList->content()); });
    panel.setActive(false);
    return panel;
}

} // namespace qorva
