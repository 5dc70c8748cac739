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

size_t TextInput::lettersIn(std::string_view text) const {
    return countLetters ? countLetters(text) : decodeUtf8(text).size();
}

bool TextInput::fits(std::string_view text) const { return text.size() <= maxBytes && lettersIn(text) <= maxLength; }

// Backspace takes the last letter as the field counts them, so that an emoji sequence or a flag goes at once.
std::string TextInput::withoutLastLetter() const {
    std::u32string letters = decodeUtf8(typed);
    const size_t count = lettersIn(typed);
    std::string shorter;
    do {
        letters.pop_back();
        shorter.clear();
        for (const char32_t letter : letters)
            appendUtf8(shorter, letter);
    } while (!letters.empty() && lettersIn(shorter) == count);
    return shorter;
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
    // The word it composed is given whole as typed text, which takes its place.
    if (!std::exchange(composing, {}).empty())
        show();
    if (stroke.kind == KeyStroke::Kind::Enter) {
        engine().pointers.setFocus(nullptr);
        if (onSubmit)
            onSubmit();
        return;
    }
    std::string edited = stroke.kind == KeyStroke::Kind::Backspace && !typed.empty() ? withoutLastLetter() : typed;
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
    if (edited == typed)
        return;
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
