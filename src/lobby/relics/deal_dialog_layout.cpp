/*
 * Builds the hidden frame of a deal and returns the places its owner has to fill. The cancel
 * action serves both the frame and the Cancel button, so it is passed on twice, while the confirm
 * action is moved into its single button.
 */
#include "lobby/page.h"
#include "lobby/relics/deal_dialog.h"

namespace qorva {

DealDialog DealDialog::build(Widget& parent, std::string name, std::string title, std::string verb, kit::Tone tone,
                             kit::Action onConfirm, const kit::Action& onCancel) {
    constexpr Vec2 BUTTON_SIZE{410, 112};
    Widget& root = kit::dimmer(parent, std::move(name));
    const kit::Dialog frame = kit::dialog(root, "Dialog", Place::sized({1098, 700}), std::move(title), onCancel);
    // The buttons reach up to 6 + 112 = 118 and the goods end at 148, which leaves 30 between
    // them.
    Widget& goods = kit::well(frame.body, "Goods", Place::fill({0, 0, 0, BUTTON_SIZE.y + 36}));
    auto& cancel = kit::button(frame.body, "Cancel", Place::at(anchor::BOTTOM, {-220, 6}, BUTTON_SIZE), "Cancel",
                               kit::Tone::Blue, onCancel);
    auto& confirm = kit::button(frame.body, "Confirm", Place::at(anchor::BOTTOM, {220, 6}, BUTTON_SIZE),
                                std::move(verb), tone, std::move(onConfirm));
    confirm.label().widget().setPlace(Place::span({0, 0}, {0.46f, 1}, {20, 4, 0, 4}));
    Widget& price = confirm.face().addWidget("Price", Place::span({0.46f, 0}, {1, 1}, {6, 0, 16, 0}));
    Widget& spinner = buildHiddenSpinner(root);
    root.setActive(false);
    // The close button is looked up by name, so the kit's dialog must keep a child called "Close"
    // with a Button.
    return {root, goods, price, {&confirm, &cancel, frame.panel.find("Close")->get<Button>()}, spinner};
}

} // namespace qorva
