/*
 * Builds the purchase dialog on the shared DealDialog frame, taking over the frame's price area,
 * buttons and spinner, and puts both kinds of goods into it.
 */
#include "lobby/relics/deal_dialog.h"
#include "lobby/shop/confirm_purchase.h"

namespace qorva {

ConfirmPurchase& ConfirmPurchase::build(Widget& parent, kit::Action onPurchase, const kit::Action& onClose) {
    const DealDialog frame = DealDialog::build(parent, "ConfirmPurchase", "Confirm Purchase", "Buy", kit::Tone::Green,
                                               std::move(onPurchase), onClose);
    auto& dialog = frame.root.add<ConfirmPurchase>();
    dialog.cost = PriceTag::build(frame.price);
    // The frame's buttons are kept together so that setPending() can lock them all at once.
    dialog.buttons = frame.buttons;
    dialog.spinner = &frame.spinner;

    dialog.relicItem = &frame.goods.addWidget("RelicItem", Place::fill({170, 0, 40, 0}));
    dialog.relic = RelicDetails::buildSideways(*dialog.relicItem, 230);

    // Overlaps the relic's area; show() makes one of the two visible.
    dialog.goldPack = &frame.goods.addWidget("GoldPack", Place::fill({140, 0, 40, 0}));
    dialog.packPicture = &kit::image(*dialog.goldPack, "Picture", Place::left(320, {0, 20}), {});
    // Starts at 360, which is 40 past the picture's 320.
    dialog.amountText = &kit::amount(*dialog.goldPack, "Amount", Place::fill({360, 0, 0, 0}), kit::icon("gold"),
                                     theme::TITLE.sized(80).colored(theme::TEXT_GOLD), anchor::LEFT);
    return dialog;
}

} // namespace qorva
