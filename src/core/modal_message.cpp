/*
 * Fills one reusable dialog: `show` replaces the texts, callbacks and tones together, and a press
 * runs the callback stored last.
 */
#include "core/modal_message.h"

namespace qorva {
namespace {

void showButton(kit::FatButton& button, const std::string& label) {
    button.setActive(!label.empty());
    button.setLabel(label);
}

// Takes a copy, because a callback often shows the next dialog.
void press(Callback callback) {
    // A button may have a label and no callback; pressing it then does nothing.
    if (callback)
        callback("");
}

} // namespace

void ModalMessage::show(const std::string& title, const std::string& message, const std::string& button1Text,
                        Callback action1, const std::string& button2Text, Callback action2) {
    setActive(true);
    modalTitle->setText(title);
    modalMessage->setText(message);
    showButton(*modalButton1, button1Text);
    showButton(*modalButton2, button2Text);
    callback1 = std::move(action1);
    callback2 = std::move(action2);
    // Puts the default tones back, undoing any `setTones` of the previous dialog.
    setTones(kit::Tone::Green, kit::Tone::Blue);
    // Comes after `setText`, since it measures the message now in place.
    fitToMessage();
}

void ModalMessage::setTones(kit::Tone first, kit::Tone second) {
    modalButton1->setTone(first);
    modalButton2->setTone(second);
}

void ModalMessage::onActionButton1Pressed() { press(callback1); }

void ModalMessage::onActionButton2Pressed() { press(callback2); }

} // namespace qorva
