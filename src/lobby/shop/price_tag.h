#pragma once

#include "art/kit.h"
#include "core/records/shop.h"

namespace qorva {

/// What something in the shop costs.
struct Price {
    enum class Currency { Free, Gold, Gems };

    /// With its sale taken off.
    static Price of(const ShopRelic& offer);

    bool isAffordable() const;

    Currency currency = Currency::Free;
    int amount = 0;
};

/// A price with its currency's icon, filling its parent.
class PriceTag {
public:
    static PriceTag build(Widget& parent);

    void show(const Price& price) const;

private:
    Image* icon = nullptr;
    Text* costText = nullptr;
};

} // namespace qorva
