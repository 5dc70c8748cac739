#include "lobby/relics/deal_dialog.h"

namespace qorva {

DealDialog DealDialog::build(Widget& parent, std::string name, std::string title, kit::Tone tone, kit::Action onConfirm,
                             const kit::Action& onCancel) {
    constexpr Vec2 BUTTON_SIZE{380, 112};
    Widget& root = kit::dimmer(parent, std::move(name));
    const kit::Dialog frame = kit::dialog(root, "Dialog", Place::sized({1098, 700}), std::move(title), onCancel);
    Widget& goods = kit::well(frame.body, "Goods", Place::fill({0, 0, 0, BUTTON_SIZE.y + 36}));
    auto& cancel = kit::button(frame.body, "Cancel", Place::at(anchor::BOTTOM, {-220, 6}, BUTTON_SIZE), "Cancel",
                               kit::Tone::Blue, onCancel);
    auto& confirm = kit::button(frame.body, "Confirm", Place::at(anchor::BOTTOM, {220, 6}, BUTTON_SIZE), "", tone,
                                std::move(onConfirm));
    root.setActive(false);
    return {root, goods, confirm, {&confirm, &cancel, frame.panel.find("Close")->get<Button>()}};
}

Text& goldOnButton(kit::FatButton& button) {
    return kit::amount(button.face(), "Price", Place::fill({12, 0}), kit::icon("gold"), button.label().style());
}

} // namespace qorva
