#pragma once

#include "lobby/shop/shop_cards.h"

namespace qorva {

/// Asks before anything in the shop is bought.
class ConfirmPurchase : public Component {
public:
    static ConfirmPurchase& build(Widget& parent, kit::Action onPurchase, const kit::Action& onClose);

    void showRelicDetails(const ShopRelic& offer);
    void showGoldPack(int num, int gold, const Price& price);
    /// While the server is asked, its buttons do nothing and a spinner shows in front of it.
    void setPending(bool pending);

private:
    void show(const Widget& item, const Price& price);

    Widget *relicItem = nullptr, *goldPack = nullptr;
    RelicDetails relic;
    Image* packPicture = nullptr;
    Text* amountText = nullptr;
    PriceTag cost;
    std::vector<Button*> buttons;
    Widget* spinner = nullptr;
};

} // namespace qorva
