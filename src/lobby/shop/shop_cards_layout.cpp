/*
 * Builds the widgets of the relic cards and gold packs, and the price tag that both carry. Texts
 * start empty and are filled when an offer or pack is shown. The structs handed back hold plain
 * pointers into the widget tree, so they are good only while those widgets live.
 */
#include "lobby/shop/shop_cards.h"

namespace qorva {
namespace {

using namespace theme;

constexpr Vec2 OFFER_SIZE{440, 365};
constexpr float PACK_WIDTH = 320;

Text& layOutListPrice(Widget& card) {
    // The holder is there to be switched off: setDealLabel hides the label's parent, which without
    // it would be the whole card.
    Widget& holder = kit::row(card, "ListPrice", Place::at(anchor::BOTTOM_LEFT, {20, 40}, {140, 50}));
    Text& price = kit::label(holder, "Value", Place::sized({140, 50}), "", VALUE.sized(40).colored(TEXT_MUTED));
    price.fits = Text::Fits::Width;
    kit::shape(price.widget(), "Strike", Place::span(anchor::LEFT, anchor::RIGHT, {-8, -2.5f}),
               {.top = RED, .radius = 3})
        .object()
        .rotation = euler(0, 0, 12);
    return price;
}

} // namespace

PriceTag PriceTag::build(Widget& parent) {
    PriceTag tag;
    tag.costText = &kit::amount(parent, "Cost", Place::fill({6, 0}), {}, HEADING.sized(44));
    // The search starts at `parent`, so each tag needs a parent of its own, or two tags would
    // share one icon.
    tag.icon = parent.findComponent<Image>();
    return tag;
}

RelicOfferCard RelicOfferCard::build(Widget& parent, int num, const kit::Action& onTap) {
    RelicOfferCard made;
    Widget& card = kit::card(parent, fmt::format("RelicOffer{}", num), Place::sized(OFFER_SIZE));
    kit::tappable(card, onTap);
    made.container = &card;
    // The 130 left free at the bottom clears the Buy button, which reaches up to 20 + 92 = 112.
    // Beside it the list price ends at 20 + 140 = 160, and the button starts at 440 - 20 - 250 =
    // 170.
    made.details = RelicDetails::buildSideways(card.addWidget("Relic", Place::fill({22, 20, 14, 130})), 148);
    made.cost = PriceTag::build(
        kit::button(card, "Buy", Place::at(anchor::BOTTOM_RIGHT, {-20, 20}, {250, 92}), "", kit::Tone::Green, onTap)
            .face());
    made.listPrice = &layOutListPrice(card);
    made.dealLabel = &kit::badge(card, "Deal", Place::at(anchor::TOP_RIGHT, {4, 4}, {170, 48}), "");
    return made;
}

GoldPackCard GoldPackCard::build(Widget& parent, int num, const kit::Action& onTap) {
    GoldPackCard made;
    Widget& card = kit::card(parent, fmt::format("GoldPack{}", num), Place::left(PACK_WIDTH), PURPLE.darker(0.35f));
    // The button kept here is the card itself, not the Buy button, though both run `onTap`.
    made.button = &kit::tappable(card, onTap);
    kit::image(card, "Rays", Place::around(anchor::CENTER, {0, 20}, Vec2{PACK_WIDTH - 8}), kit::icon("rays")).color =
        TEXT_GOLD.withAlpha(0.6f);
    kit::image(card, "Picture", Place::around(anchor::CENTER, {0, 20}, Vec2{260}), goldPackPicture(num));
    made.amountText =
        &kit::amount(card, "Amount", Place::top(90, {16, 56}), kit::icon("gold"), TITLE.sized(56).colored(TEXT_GOLD));
    made.dealLabel = &kit::badge(card, "Deal", Place::bottom(56, {34, 140}), "");
    made.cost = PriceTag::build(kit::button(card, "Buy", Place::bottom(96, 20), "", kit::Tone::Green, onTap).face());
    return made;
}

} // namespace qorva
