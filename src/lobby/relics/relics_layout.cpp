/*
 * Builds the relic screen and connects its controls to the handlers of Relics. The collection
 * takes the left of the page and the details the right, while the sale dialog goes into the
 * lobby's overlay layer. The pointers stored here are what the screen's other methods work with,
 * so the whole layout must be built before show is called.
 */
#include "lobby/main_lobby.h"
#include "lobby/page.h"
#include "lobby/relics/deal_dialog.h"
#include "lobby/relics/relics.h"

namespace qorva {
namespace {

using namespace theme;

constexpr int COLUMNS = 8;
// The share is where the collection ends and the details begin; the details panel adds its own
// inset of 24 as the gap.
constexpr float COLLECTION_SHARE = 0.705f, BUTTON_HEIGHT = 112;

} // namespace

Relics& Relics::build(Widget& parent, MainLobby& lobby) {
    const Page page = Page::build(parent, "Relics", "Relics");
    auto& screen = page.root.add<Relics>();
    // Set before the layout calls, because layOutSaleDialog reaches the overlay layer through it.
    screen.mainLobby = &lobby;
    page.back.onClick = [&lobby] { lobby.onRelicsCloseButtonPressed(); };

    screen.content = &page.body.addWidget("RelicsContent", Place::fill());
    Widget& shelf = kit::panel(*screen.content, "Collection", Place::span({0, 0}, {COLLECTION_SHARE, 1}));
    kit::label(shelf, "Heading", Place::top(72, {PADDING + 8, 18}), "Your Collection", HEADING.aligned(anchor::LEFT));
    // The heading starts at 18 and is 72 high, so it ends at 90; the grid's top inset of 100
    // clears it by 10.
    screen.grid = &RelicGrid::build(shelf, Place::fill({PADDING, 100, PADDING, PADDING}), COLUMNS,
                                    "You have no Relics yet.<br>Find them in the Shop, and in your Daily Rewards.");
    screen.grid->onTouchRelic = screen.handler(&Relics::onTouchRelic);
    screen.layOutSidePanel(
        kit::panel(*screen.content, "Details", Place::span({COLLECTION_SHARE, 0}, {1, 1}, {24, 0, 0, 0})));

    screen.layOutSaleDialog();
    // Hangs on the page and not on the content, which show hides while the spinner is needed.
    screen.loadingIcon = &buildHiddenSpinner(page.root);
    return screen;
}

// The three panels share the same area, and showPanelFor keeps one of them visible according to
// how many cards are selected.
void Relics::layOutSidePanel(Widget& panel) {
    mainDescription = &panel.addWidget("MainDescription", Place::fill(PADDING + 8));
    buildEmblem(*mainDescription, anchor::TOP, {0, -210}, 260, kit::icon("relics"));
    kit::label(*mainDescription, "Text", Place::fill({0, 420, 0, 30}),
               "Relics make your towers stronger in every battle.<br><br>Tap one to see its bonus or sell it.<br><br>"
               "Tap <color=#FFD95A>two of the same type and level</color> to combine them.",
               BODY.sized(38).wrapped());

    oneRelicPanel = &panel.addWidget("OneRelicPanel", Place::fill(PADDING));
    layOutOneRelicPanel(*oneRelicPanel);
    combinePanel = &panel.addWidget("CombinePanel", Place::fill(PADDING));
    layOutCombinePanel(*combinePanel);
}

void Relics::layOutOneRelicPanel(Widget& panel) {
    // The bottom inset of 240 clears what stands below: the button's 112, a gap of 20 and the
    // price well's 92 make 224, which leaves 16.
    oneRelic = RelicDetails::buildUpright(panel.addWidget("OneRelic", Place::fill({0, 36, 0, 240})), 260);
    Widget& worth = kit::well(panel, "Worth", Place::bottom(92, {0, BUTTON_HEIGHT + 20}));
    kit::label(worth, "Caption", Place::left(190, {24, 0}), "Sells for", BODY.aligned(anchor::LEFT));
    sellPrice = &kit::amount(worth, "SellPrice", Place::fill({210, 0, 24, 0}), kit::icon("gold"),
                             HEADING.colored(TEXT_GOLD), anchor::RIGHT);
    sellButton = &kit::button(panel, "SellButton", Place::bottom(BUTTON_HEIGHT), "Sell", kit::Tone::Red,
                              handler(&Relics::onSellButtonPressed));
}

void Relics::layOutCombinePanel(Widget& panel) {
    // Each card's inner edge is 125 - 68 = 57 from the middle, and the plus reaches 32, so 25
    // stays free on either side of it.
    twoRelicsLeft = &Relic::build(panel, "TwoRelicsLeft", 136, anchor::TOP, {-125, -92});
    kit::image(panel, "Plus", Place::around(anchor::TOP, {0, -92}, Vec2{64}), kit::icon("plus"));
    twoRelicsRight = &Relic::build(panel, "TwoRelicsRight", 136, anchor::TOP, {125, -92});
    kit::image(panel, "Arrow", Place::around(anchor::TOP, {0, -216}, Vec2{76}), kit::icon("down")).color = TEXT_GOLD;
    // The arrow is centred 216 down and 76 high, so it ends at 254, and the result starts 14 below
    // it. The bottom inset keeps 12 above the button.
    twoRelicsCombined = RelicDetails::buildUpright(
        panel.addWidget("TwoRelicsCombined", Place::fill({0, 268, 0, BUTTON_HEIGHT + 12})), 200);
    combineButton = &kit::button(panel, "CombineButton", Place::bottom(BUTTON_HEIGHT), "Combine", kit::Tone::Green,
                                 handler(&Relics::onCombineButtonPressed));
}

void Relics::layOutSaleDialog() {
    // Confirming is what sends the sale request; the side panel's Sell button only opens this
    // dialog.
    const DealDialog dialog =
        DealDialog::build(*mainLobby->layers.overlays, "SaleDialog", "Sell this Relic?", "Sell", kit::Tone::Red,
                          handler(&Relics::onConfirmSellRelic), handler(&Relics::onCloseConfirmSellModal));
    saleDialog = &dialog.root;
    confirmSellPrice = &kit::amount(dialog.price, "Gold", Place::fill(), kit::icon("gold"), HEADING);

    Widget& lines = kit::column(dialog.goods, "Lines", Place::fill(), 24, anchor::CENTER);
    confirmSellRelic = RelicDetails::buildSideways(lines.addWidget("ConfirmSellRelic", Place::sized({680, 276})), 220);
    Text& warning =
        kit::amount(lines, "SaleWarning", Place::sized({960, 52}), kit::icon("warning"), BODY.colored(TEXT_GOLD));
    warning.setText("This Relic is on a tower, which will lose its bonus.");
    // The parent is kept, not the text, so that onSellButtonPressed shows or hides the icon along
    // with the words.
    saleWarning = warning.widget().parentWidget();
}

} // namespace qorva
