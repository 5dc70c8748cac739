/*
 * Builds the dialog for choosing the relic in a tower slot: a grid of relics on the left, and on
 * the right the slot's present relic above the one picked, with buttons to remove or apply.
 * `build` creates the component, stores in it pointers to the widgets that change later, and binds
 * taps to its handlers. `layOutComparison` lays out both boxes alike, so that the two relics are
 * easy to compare. The whole dialog is left hidden when `build` returns.
 */
#include "lobby/page.h"
#include "lobby/towers/relic_selector.h"

namespace qorva {
namespace {

using namespace theme;

constexpr int COLUMNS = 5;
constexpr float GRID_WIDTH = 800, BOX_HEIGHT = 300, BUTTON_HEIGHT = 108;

// The caption ends 12 + 52 = 64 units down, so what a caller adds has to start below that;
// `layOutComparison` starts its relic at 70.
Widget& captionedBox(Widget& side, std::string name, float top, std::string caption) {
    Widget& box = kit::card(side, std::move(name), Place::top(BOX_HEIGHT, {0, top}));
    kit::label(box, "Caption", Place::top(52, {PADDING, 12}), std::move(caption),
               VALUE.colored(TEXT_GOLD).aligned(anchor::LEFT));
    return box;
}

// Below the page's top row, of which no sliver shows above it.
const Place PICKER_PLACE = Place::span({0.5f, 0}, {0.5f, 1}, {-840, topBar::HEIGHT, -840, 20});

} // namespace

RelicSelector& RelicSelector::build(Widget& parent, MainLobby& lobby) {
    Widget& root = kit::dimmer(parent, "RelicSelector");
    auto& picker = root.add<RelicSelector>();
    picker.mainLobby = &lobby;
    const kit::Dialog dialog = kit::dialog(root, "Picker", PICKER_PLACE, "Choose a Relic",
                                           picker.handler(&RelicSelector::onCloseButtonPressed));
    picker.grid = &RelicGrid::build(dialog.body, Place::left(GRID_WIDTH), COLUMNS,
                                    "You have no spare Relics for this tower.<br>Find more in the Shop.");
    picker.grid->onTouchRelic = picker.handler(&RelicSelector::onTouchRelic);

    Widget& side = dialog.body.addWidget("Side", Place::fill({GRID_WIDTH + 24, 0, 0, 0}));
    picker.currentRelic = picker.layOutComparison(captionedBox(side, "CurrentRelic", 0, "In this slot"));
    // `TowersMenu` lets only unlocked slots open this dialog, so the card of the slot's own relic
    // can be marked available once, here.
    picker.currentRelic.details.card->isAvailable = true;

    Widget& picked = captionedBox(side, "Picked", BOX_HEIGHT + 20, "Your pick");
    // The hint and the box for the picked relic are siblings over the same area, so that either
    // can be shown without the other.
    picker.pickHint =
        &kit::label(picked, "PickHint", Place::fill(PADDING), "Tap a Relic on the left.", CAPTION.sized(38)).widget();
    picker.selectedRelicBox = &picked.addWidget("SelectedRelic", Place::fill());
    picker.selectedRelic = picker.layOutComparison(*picker.selectedRelicBox);

    Widget& buttons = kit::row(side, "Buttons", Place::bottom(BUTTON_HEIGHT, {0, 4}), 28);
    const Place button = Place::sized({380, BUTTON_HEIGHT});
    picker.removeButton = &kit::button(buttons, "RemoveRelic", button, "Remove", kit::Tone::Red,
                                       picker.handler(&RelicSelector::onRemoveCurrentRelicButtonPressed));
    picker.confirmButton = &kit::button(buttons, "ApplyRelic", button, "Apply", kit::Tone::Green,
                                        picker.handler(&RelicSelector::onConfirmButtonPressed));
    picker.loadingIcon = &buildHiddenSpinner(root);
    root.setActive(false);
    return picker;
}

RelicSelector::Comparison RelicSelector::layOutComparison(Widget& box) {
    Comparison made;
    made.details = RelicDetails::buildSideways(box.addWidget("Relic", Place::fill({PADDING, 70, PADDING, 24})), 180);

    // The marker starts 66 units down and its caption 46 above that, at 20, level with the box's
    // own caption. The button's text is empty here and is reached later through `diminishingText`.
    auto& marker = kit::button(box, "DiminishingReturns", Place::at(anchor::TOP_RIGHT, {-20, -66}, {290, 96}), "",
                               kit::Tone::Purple, handler(&RelicSelector::showDiminishingReturnsTooltip));
    // The icon ends at 14 + 60 = 74, so the label is moved to start at 80.
    kit::image(marker.face(), "Icon", Place::at(anchor::LEFT, {14, 0}, Vec2{60}), kit::icon("warning"));
    kit::label(marker.widget(), "Caption", Place::top(40, {0, -46}), "Duplicate: counts as", BODY.sized(30));
    marker.label().widget().setPlace(Place::fill({80, 4, 12, 4}));
    made.marker = &marker.widget();
    made.diminishingText = &marker.label();
    return made;
}

} // namespace qorva
