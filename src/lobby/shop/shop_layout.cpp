/*
 * Builds the shop as one sideways strip, relic offers first and gold packs after them, and ties
 * the taps to the shop's handlers. The cards are made once and stay empty until data is shown on
 * them. Card number n sits at index n - 1 of its vector.
 */
#include "lobby/main_lobby.h"
#include "lobby/page.h"
#include "lobby/shop/confirm_purchase.h"
#include "lobby/shop/shop.h"

namespace qorva {
namespace {

using namespace theme;

// The widths follow from the cards: three offers of 440 take 1320 of the 1408, and five packs of
// 320 take 1600 of the 1720. The rest is for gaps and edges, so a change to a card's width or to
// the count needs a change here.
constexpr float RELICS_WIDTH = 1408, GOLD_WIDTH = 1720, THUMB_ROOM = 22;

kit::Dialog section(Widget& strip, std::string name, float width, std::string title) {
    Widget& room = strip.addWidget(std::move(name), Place::left(width));
    const kit::Dialog frame = kit::dialog(room, "Panel", Place::fill({0, 4, 0, THUMB_ROOM}), std::move(title));
    frame.title.setStyle(frame.title.style().aligned(anchor::LEFT));
    frame.title.widget().setPlace(Place::fill({PADDING, 8}));
    return frame;
}

} // namespace

Shop& Shop::build(Widget& parent, MainLobby& lobby) {
    const Page page = Page::build(parent, "Shop", "Shop");
    auto& shop = page.root.add<Shop>();
    shop.mainLobby = &lobby;
    // The lobby is held by reference, so it must outlive the page.
    page.back.onClick = [&lobby] { lobby.onShopCloseButtonPressed(); };

    // The strip runs out to the edges of the screen, so that it is seen to go on.
    shop.content = &kit::list(page.body, "ShopStrip", Place::fill({-MARGIN, 0, -MARGIN, -THUMB_ROOM + 4}),
                              Layout::Kind::Row, MARGIN);
    Widget& strip = shop.content->content();
    // The list reaches MARGIN past the body on both sides, and this padding brings the first and
    // last panels back in line with it.
    strip.get<Layout>()->rules.padding = {MARGIN, 0};
    shop.layOutRelics(strip);
    shop.layOutGoldPacks(strip);

    shop.confirmPurchase =
        &ConfirmPurchase::build(*lobby.layers.overlays, shop.handler(&Shop::onPurchaseConfirmButtonPressed),
                                shop.handler(&Shop::onConfirmPurchaseClosed));
    shop.loadingIcon = &buildHiddenSpinner(page.root);
    return shop;
}

void Shop::layOutRelics(Widget& strip) {
    const kit::Dialog frame = section(strip, "RelicOffers", RELICS_WIDTH, "Relics");
    // The title's parent is the header bar, whose right side section() left free by moving the
    // title to the left.
    Widget& header = *frame.title.widget().parentWidget();
    kit::label(header, "RefreshCaption", Place::right(300, {300, 0}), "New offers in", VALUE.aligned(anchor::RIGHT));
    refreshHeader = &kit::amount(kit::well(header, "Countdown", Place::right(270, 14)), "RefreshHeader",
                                 Place::fill({12, 0}), kit::icon("clock"), VALUE.colored(TEXT_GOLD));

    Widget& offers = kit::grid(frame.body, "Offers", Place::fill(), 3);
    // The tap carries the card's number and not its address, because the vector may move its cards
    // as it grows.
    for (int num = 1; num <= RELIC_OFFERS; ++num)
        relicCards.push_back(RelicOfferCard::build(offers, num, [this, num] { onClickPurchaseRelic(num); }));
}

void Shop::layOutGoldPacks(Widget& strip) {
    const kit::Dialog frame = section(strip, "GoldPacks", GOLD_WIDTH, "Gold");
    goldSection = &frame.panel;
    Widget& packs = kit::row(frame.body, "Packs", Place::fill());
    for (int num = 1; num <= GOLD_PACKS; ++num)
        goldPacks.push_back(GoldPackCard::build(packs, num, [this, num] { onClickPurchaseGoldPack(num); }));
}

} // namespace qorva
