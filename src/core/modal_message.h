#pragma once

#include "art/kit.h"
#include "core/callback.h"

namespace qorva {

/// A scene's dialog. It never closes itself: a button's callback hides it or replaces the scene.
class ModalMessage : public Component {
public:
    /// Hidden, and in front of what `parent` holds so far.
    static ModalMessage& build(Widget& parent, std::string name = "ModalMessage");

    /// A button with an empty label is left out.
    void show(const std::string& title, const std::string& message, const std::string& button1Text, Callback action1,
              const std::string& button2Text = {}, Callback action2 = {});
    void hide() { setActive(false); }

    /// After `show`, for a dialog whose buttons mean something other than "go on" and "go back".
    void setTones(kit::Tone first, kit::Tone second);

private:
    void onActionButton1Pressed();
    void onActionButton2Pressed();
    void fitToMessage();

    Widget* modal = nullptr;
    Text* modalTitle = nullptr;
    Text* modalMessage = nullptr;
    kit::FatButton* modalButton1 = nullptr;
    kit::FatButton* modalButton2 = nullptr;
    Callback callback1, callback2;
};

} // namespace qorva
