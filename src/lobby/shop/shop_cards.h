#pragma once

#include "lobby/relics/relic_details.h"
#include "lobby/shop/price_tag.h"

namespace qorva {

/// The picture of gold pack 1 to 5.
Sprite goldPackPicture(int num);

/// Shows an offer's relic, with the bonus and description that came with it.
void showOffer(const RelicDetails& details, const ShopRelic& offer);

/// One relic on offer.
struct RelicOfferCard {
    static RelicOfferCard build(Widget& parent, int num, const kit::Action& onTap);

    void setRelicCardDetails(const ShopRelic& offer) const;

    Widget* container = nullptr;
    RelicDetails details;
    PriceTag cost;
    Text *dealLabel = nullptr, *listPrice = nullptr;
    /// Runs while a bought relic makes way for the next.
    RoutineHandle swap;
    bool isAnimatingOut = false;
};

/// One amount of gold that gems buy.
struct GoldPackCard {
    static GoldPackCard build(Widget& parent, int num, const kit::Action& onTap);

    void show(int gold, int gems, const std::string& deal) const;

    Button* button = nullptr;
    PriceTag cost;
    Text *amountText = nullptr, *dealLabel = nullptr;
};

} // namespace qorva
