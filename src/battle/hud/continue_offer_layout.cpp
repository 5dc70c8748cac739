/*
 * Builds the offer as a title above two buttons of equal size, one for gems and one for free. Each
 * button shows its lives at the top and a darker tag with the price at the bottom. The amounts are
 * left blank here, and ContinueOffer::show fills them in from the battle's settings each time.
 */
#include "battle/hud/continue_offer.h"

namespace qorva {
namespace {

constexpr float TITLE_HEIGHT = 44;
// The height is what remains of SIZE under the title and one gap, so a taller title makes the
// buttons shorter and not the offer larger.
constexpr Vec2 OFFER_BUTTON_SIZE{420, ContinueOffer::SIZE.y - TITLE_HEIGHT - theme::GAP};

Text& addLives(kit::FatButton& button) {
    return kit::amount(button.face(), "Lives", Place::top(76, {12, 10}), kit::icon("heart"), theme::HEADING.sized(50));
}

Widget& addTag(kit::FatButton& button) {
    return kit::shape(button.face(), "Tag", Place::at(anchor::BOTTOM, {0, 12}, {220, 56}),
                      {.top = theme::INK.withAlpha(0.55f), .radius = 28})
        .widget();
}

} // namespace

ContinueOffer& ContinueOffer::build(Widget& parent, const Place& place, BattleScene& battle) {
    Widget& root = parent.addWidget("ContinueOffer", place);
    auto& offer = root.add<ContinueOffer>(battle);
    // Without it, two price tags would not say what they buy.
    kit::label(root, "MoreLivesTitle", Place::top(TITLE_HEIGHT), "Continue the battle with more lives?",
               theme::HEADING.sized(40).colored(theme::TEXT_GOLD));
    // Two buttons of 420 leave 40 of the 880 units of width, which becomes the space between them.
    Widget& buttons = kit::row(root, "Buttons", Place::bottom(OFFER_BUTTON_SIZE.y), SIZE.x - 2 * OFFER_BUTTON_SIZE.x);

    kit::FatButton& gems = kit::button(buttons, "GemButton", Place::sized(OFFER_BUTTON_SIZE), "", kit::Tone::Purple,
                                       offer.handler(&ContinueOffer::onPurchaseLifesWithGems));
    offer.gemButton = &gems;
    offer.gemLivesText = &addLives(gems);
    offer.gemCostText = &kit::amount(addTag(gems), "GemCost", Place::fill(), kit::icon("gems"));

    kit::FatButton& free = kit::button(buttons, "VideoButton", Place::sized(OFFER_BUTTON_SIZE), "", kit::Tone::Green,
                                       offer.handler(&ContinueOffer::onPurchaseLifesWithVideo));
    offer.videoButton = &free;
    offer.videoLivesText = &addLives(free);
    // This price never changes, so no pointer to its label is kept.
    kit::label(addTag(free), "Free", Place::fill(), "FREE", theme::VALUE);

    offer.setInteractable(false);
    offer.hide();
    return offer;
}

} // namespace qorva
