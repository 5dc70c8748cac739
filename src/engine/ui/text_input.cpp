#include "engine/ui/text_input.h"

#include "engine/engine.h"
#include "engine/text/rich_text.h"

namespace qorva {

void TextInput::setText(std::string value) {
    typed = std::move(value);
    composing.clear();
    show();
}

void TextInput::focus() { engine().pointers.setFocus(this); }

bool TextInput::fits(std::string_view text) const {
    if (text.size() > maxBytes)
        return false;
    return (countLetters ? countLetters(text) : decodeUtf8(text).size()) <= maxLength;
}

// The input method's unfinished letters show after the typed ones, as the player expects to see them.
void TextInput::show() { label->setText(typed + composing); }

void TextInput::receive(const KeyStroke& stroke) {
    if (stroke.kind == KeyStroke::Kind::Compose) {
        composing = stroke.text;
        show();
        return;
    }
    // While a word is being composed, the input method takes Backspace and Enter for it.
    if (!composing.empty() && stroke.kind != KeyStroke::Kind::Text)
        return;
    composing.clear();
    if (stroke.kind == KeyStroke::Kind::Enter) {
        show();
        engine().pointers.setFocus(nullptr);
        if (onSubmit)
            onSubmit();
        return;
    }
    std::u32string letters = decodeUtf8(typed);
    if (stroke.kind == KeyStroke::Kind::Backspace && !letters.empty())
        letters.pop_back();
    std::string edited;
    for (const char32_t letter : letters)
        appendUtf8(edited, letter);
    // A long paste keeps what fits, and nothing of the letter that does not; a mark typed on its own still joins
    // the last letter of a full field.
    for (const char32_t letter : decodeUtf8(stroke.text)) {
        if (letter < ' ' || (letter >= 0x7F && letter <= 0x9F))
            continue;
        std::string longer = edited;
        appendUtf8(longer, letter);
        if (!fits(longer))
            break;
        edited = std::move(longer);
    }
    if (edited == typed) {
        show();
        return;
    }
    setText(edited);
    if (onChanged)
        onChanged(edited);
}

void TextInput::afterLayout() {
    if (!composing.empty() && engine().pointers.focused() != this) {
        composing.clear();
        show();
    }
    placeholder->setActive(text().empty());
    caret->setActive(engine().pointers.focused() == this && std::fmod(engine().time.real, 1.0) < 0.6);

    const Rect line = label->widget().rect();
    const float width = label->layout().size.x;
    const float start = line.min.x + (line.size().x - width) * label->style().align.x;
    // The next letter of a right-to-left name appears at its left.
    const float x = label->layout().rightToLeft ? start - caret->size().x : start + width + caret->size().x;
    caret->setScreenPosition(label->widget().toScreen() * Vec2{x, line.center().y});
}

} // namespace qorva
