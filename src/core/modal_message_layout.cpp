/*
 * Builds the dialog's widgets once, and resizes the panel each time `show` has put in a new
 * message. The message fills the panel less its margins, so the panel's height is worked out from
 * the text and those same margins.
 */
#include "core/modal_message.h"

namespace qorva {
namespace {

constexpr float WIDTH = 1040;
constexpr Insets MESSAGE_MARGINS{64, kit::DIALOG_HEADER + 30, 64, 180};
constexpr float SHORTEST_MESSAGE = 120, TALLEST_MESSAGE = 620;
constexpr Vec2 BUTTON_SIZE{360, 108};

} // namespace

ModalMessage& ModalMessage::build(Widget& parent, std::string name) {
    Widget& root = kit::dimmer(parent, std::move(name));
    auto& dialog = root.add<ModalMessage>();

    // The height of 480 only holds until the first `show`, when `fitToMessage` replaces it.
    const kit::Dialog frame = kit::dialog(root, "Modal", Place::sized({WIDTH, 480}), "");
    dialog.modal = &frame.panel;
    dialog.modalTitle = &frame.title;
    dialog.modalMessage =
        &kit::label(frame.panel, "Message", Place::fill(MESSAGE_MARGINS), "", theme::BODY.sized(38).wrapped());

    Widget& buttons = kit::row(frame.panel, "Buttons", Place::bottom(BUTTON_SIZE.y, {0, 44}), 40);
    dialog.modalButton1 = &kit::button(buttons, "ModalButton1", Place::sized(BUTTON_SIZE), "", kit::Tone::Green,
                                       dialog.handler(&ModalMessage::onActionButton1Pressed));
    dialog.modalButton2 = &kit::button(buttons, "ModalButton2", Place::sized(BUTTON_SIZE), "", kit::Tone::Blue,
                                       dialog.handler(&ModalMessage::onActionButton2Pressed));
    dialog.hide();
    return dialog;
}

void ModalMessage::fitToMessage() {
    const Vec2 room{modalMessage->widget().size().x, TALLEST_MESSAGE};
    const float height = layOutText(modalMessage->text(), modalMessage->style(), room).size.y;
    // A message 50 high counts as 120, so short ones share one panel size; one 300 high gets 300
    // plus both margins.
    modal->setHeight(std::max(height, SHORTEST_MESSAGE) + MESSAGE_MARGINS.top + MESSAGE_MARGINS.bottom);
    modal->rebuildLayout();
}

} // namespace qorva
