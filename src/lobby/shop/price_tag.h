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

/// A price on the face of a button.
class PriceTag {
public:
    static PriceTag build(kit::FatButton& button);

    void show(const Price& price) const;

private:
    Image* icon = nullptr;
    Text* costText = nullptr;
};

} // namespace qorva
