#include "battle/hud/continue_offer.h"

namespace qorva {
namespace {

constexpr Vec2 OFFER_BUTTON_SIZE{420, ContinueOffer::SIZE.y};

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
    Widget& root = kit::row(parent, "ContinueOffer", place, SIZE.x - 2 * OFFER_BUTTON_SIZE.x);
    auto& offer = root.add<ContinueOffer>(battle);

    kit::FatButton& gems = kit::button(root, "GemButton", Place::sized(OFFER_BUTTON_SIZE), "", kit::Tone::Purple,
                                       offer.handler(&ContinueOffer::onPurchaseLifesWithGems));
    offer.gemButton = &gems;
    offer.gemLivesText = &addLives(gems);
    offer.gemCostText = &kit::amount(addTag(gems), "GemCost", Place::fill(), kit::icon("gems"));

    kit::FatButton& free = kit::button(root, "VideoButton", Place::sized(OFFER_BUTTON_SIZE), "", kit::Tone::Green,
                                       offer.handler(&ContinueOffer::onPurchaseLifesWithVideo));
    offer.videoButton = &free;
    offer.videoLivesText = &addLives(free);
    kit::label(addTag(free), "Free", Place::fill(), "FREE", theme::VALUE);

    offer.setInteractable(false);
    offer.hide();
    return offer;
}

} // namespace qorva
