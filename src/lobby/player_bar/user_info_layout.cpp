/*
 * Builds the player bar's widgets and leaves pointers to them in `UserInfo`, which its setters and
 * getters go through. Control runs from `build` to the player card and then to one `buildCounter`
 * call for each currency. The card and the currency row both hang from `shownPart`, so that widget
 * has to exist before either is made.
 */
#include "lobby/page.h"
#include "lobby/player_bar/user_info.h"

namespace qorva {
namespace {

using namespace theme;
using namespace topBar;

// `inset` goes to the two shapes and not to `place`, so children can stick out past the drawn
// panel. Fill and rim need the same radius and inset, or the outline would come away from the
// edge.
Widget& plate(Widget& parent, std::string name, const Place& place, float radius, Insets inset) {
    Widget& made = kit::shape(parent, std::move(name), place,
                              {.top = PANEL_TOP, .bottom = PANEL, .radius = radius, .inset = inset})
                       .widget();
    made.add<Shape>(ShapeStyle{.top = RIM.lighter(0.2f), .bottom = RIM, .radius = radius, .stroke = 3, .inset = inset});
    return made;
}

} // namespace

UserInfo& UserInfo::build(Widget& bar, Widget& popups, MainLobby& lobby) {
    auto& info = bar.add<UserInfo>();
    info.mainLobby = &lobby;
    info.levelUpScreenContainer = &popups;
    info.shownPart = &bar.addWidget("UserInfo", Place::top(ITEM_HEIGHT, {MARGIN, INSET}));
    info.buildPlayerCard();

    Widget& currency = kit::row(*info.shownPart, "Currency",
                                Place::right(CURRENCIES_WIDTH, {0, 0, CORNER_WIDTH + GAP + 4, 0}), 12, anchor::RIGHT);
    buildCounter(info.gold, currency, "GoldCounter", "gold", 304, true);
    buildCounter(info.gems, currency, "GemsCounter", "gems", 260, true);
    // As wide for its figure as the gold counter, which shows nine digits.
    buildCounter(info.goldenTickets, currency, "GoldenTicketsCounter", "golden_ticket", 234, false);
    return info;
}

void UserInfo::buildPlayerCard() {
    Widget& card = plate(*shownPart, "PlayerBar", Place::left(PLAYER_WIDTH), PANEL_RADIUS, {40, 0, 0, 0});
    userInfoButton = &kit::tappable(card, {});
    // The shield runs from -12 to 112. The name starts at 122 and the experience bar at 116, so
    // both stay clear of it.
    levelValue = &buildLevelShield(card, Place::at(anchor::LEFT, {-12, 0}, {124, 124}));
    username = &kit::label(card, "Username", Place::top(46, {122, 8, 20, 0}), "",
                           VALUE.sized(38).aligned(anchor::LEFT).verbatim());
    expFill = &kit::progressBar(card, "ExpBarContainer", Place::bottom(38, {116, 0, 18, 12}), GREEN);
    expValue = &kit::label(expFill->widget(), "ExpValue", Place::fill({12, 0}), "", VALUE.sized(27));
}

void UserInfo::buildCounter(Counter& counter, Widget& row, std::string name, const char* icon, float width,
                            bool onSale) {
    Widget& pill = plate(row, std::move(name), Place::sized({width, 88}), 34, {26, 10, 0, 10});
    counter.button = &kit::tappable(pill, {});
    counter.icon = &kit::image(pill, "Icon", Place::around(anchor::LEFT, {38, 0}, {80, 80}), kit::icon(icon)).widget();
    // Of the ticket pill's 234 the figure gets 234 - 80 - 14 = 140. On a pill with a plus, the
    // right margin is the plus's width and 4 more, which keeps the figure from running under it.
    counter.text =
        &kit::label(pill, "Value", Place::fill({80, 16, onSale ? SMALLEST_TARGET + 4 : 14.f, 16}), "0", VALUE);
    if (!onSale)
        return;
    // As big as the coin at the other end, so that it reads as a button of its own.
    Widget& more = kit::shape(pill, "More", Place::at(anchor::RIGHT, {0, 0}, Vec2{SMALLEST_TARGET}),
                              {GREEN.lighter(0.25f), GREEN.darker(0.15f), SMALLEST_TARGET / 2})
                       .widget();
    more.add<Shape>(ShapeStyle{.top = GREEN.darker(0.35f), .radius = SMALLEST_TARGET / 2, .stroke = 3});
    kit::image(more, "Plus", Place::fill(14), kit::icon("plus"));
}

} // namespace qorva
