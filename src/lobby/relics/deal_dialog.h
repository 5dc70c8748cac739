#pragma once

#include "art/kit.h"

namespace qorva {

/// The frame of every dialog that asks before gold or gems change hands. It starts hidden.
struct DealDialog {
    /// The button that agrees is named "Confirm" and left blank for the price.
    static DealDialog build(Widget& parent, std::string name, std::string title, kit::Tone tone, kit::Action onConfirm,
                            const kit::Action& onCancel);

    Widget& root;
    /// Room for what is bought or sold.
    Widget& goods;
    kit::FatButton& confirm;
    /// Confirm, cancel and close.
    std::vector<Button*> buttons;
};

/// A sum of gold across the face of a button.
Text& goldOnButton(kit::FatButton& button);

} // namespace qorva
