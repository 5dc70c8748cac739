#pragma once

#include "art/kit.h"

namespace qorva {

/// The frame of every dialog that asks before gold or gems change hands. It starts hidden.
struct DealDialog {
    /// The button that agrees is named "Confirm", and says `verb` beside the price.
    static DealDialog build(Widget& parent, std::string name, std::string title, std::string verb, kit::Tone tone,
                            kit::Action onConfirm, const kit::Action& onCancel);

    Widget& root;
    /// Room for what is bought or sold.
    Widget& goods;
    /// Room for the price, on the button that agrees.
    Widget& price;
    /// Confirm, cancel and close.
    std::vector<Button*> buttons;
    /// In front of the dialog, for while the server is asked; hidden at first.
    Widget& spinner;
};

} // namespace qorva
