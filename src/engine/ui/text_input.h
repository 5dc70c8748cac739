#pragma once

#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace qorva {

/// A one-line field. A tap gives it the keyboard; a tap elsewhere or Enter takes it away.
class TextInput : public Control {
public:
    TextInput(Text& shown, Widget& hint, Widget& cursor) : label(&shown), placeholder(&hint), caret(&cursor) {}

    std::function<void(const std::string&)> onChanged;
    std::function<void()> onSubmit;
    /// In letters as `countLetters` counts them, or in characters without it; and in bytes.
    size_t maxLength = 64, maxBytes = 1024;
    std::function<size_t(std::string_view)> countLetters;

    /// What has been typed, without what the input method is still composing.
    const std::string& text() const { return typed; }
    /// Does not call `onChanged`.
    void setText(std::string value);
    void focus();
    void receive(const KeyStroke& stroke);

    bool wantsPresses() const override { return true; }
    void pointerPressed(Vec2) override { focus(); }
    void afterLayout() override;

private:
    size_t lettersIn(std::string_view text) const;
    bool fits(std::string_view text) const;
    std::string withoutLastLetter() const;
    void show();

    std::string typed, composing;
    Text* label;
    Widget* placeholder;
    Widget* caret;
};

} // namespace qorva
