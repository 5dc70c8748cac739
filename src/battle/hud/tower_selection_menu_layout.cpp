/*
 * Lays out the build bar and its buttons, and paints a button by whether its tower can be bought.
 * The bar is a row at the bottom of the screen, and each button is a card with a portrait, a price
 * tag and a press handler.
 */
#include "art/models.h"
#include "battle/hud/hud_style.h"
#include "battle/hud/tower_selection_menu.h"

namespace qorva {
namespace {

constexpr Vec2 BUTTON_SIZE{116, 124};

} // namespace

TowerSelectionMenu& TowerSelectionMenu::build(Widget& parent, BattleScene& battle) {
    // The width of 0 is only a start, as the layout fits the bar to its buttons. The safe area's
    // lower edge is added to keep the bar clear of the screen's inset.
    Widget& bar = kit::panel(parent, "BuildBar",
                             Place::at(anchor::BOTTOM, {0, hud::EDGE + screen().safeArea.min.y}, {0, hud::BOTTOM_ROW}));
    bar.add<Layout>(Layout::Rules{.kind = Layout::Kind::Row, .spacing = 8, .padding = {12, 0}, .fitsContent = true});
    return bar.add<TowerSelectionMenu>(battle);
}

TowerSelectionButton& TowerSelectionButton::build(Widget& bar, BattleScene& battle, int towerId) {
    Widget& card = kit::card(bar, fmt::format("BuildButton{}", towerId), Place::sized(BUTTON_SIZE));
    auto& button = card.add<TowerSelectionButton>(battle, towerId);
    card.add<Button>().onPress = button.handler(&TowerSelectionButton::onTouchDown);
    // The icon and the price tag must be set before the first gold update, which writes to both
    // without a null check.
    button.towerIcon = &kit::image(card, "Icon", Place::at(anchor::TOP, {0, 4}, {104, 104}), towerPortrait(towerId));
    button.priceTag = &kit::shape(card, "PriceTag", Place::bottom(34, {6, 5}), {.top = theme::GREEN, .radius = 17});
    kit::amount(button.priceTag->widget(), "BaseCost", Place::fill({2, 0}), kit::icon("gold"), theme::VALUE.sized(27))
        .setText(std::to_string(button.cost));
    return button;
}

void TowerSelectionButton::showAffordable() {
    const Color color = affordable ? theme::GREEN : theme::RED;
    priceTag->style.top = color;
    priceTag->style.bottom = color.darker(0.3f);
    towerIcon->color = affordable ? Color{} : Color{0.6f, 0.62f, 0.7f};
}

} // namespace qorva
