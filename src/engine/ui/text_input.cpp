#include "engine/ui/text_input.h"

#include "engine/engine.h"
#include "engine/text/rich_text.h"

namespace qorva {

void TextInput::setText(std::string value) { label->setText(std::move(value)); }

void TextInput::focus() { engine().pointers.setFocus(this); }

void TextInput::receive(const KeyStroke& stroke) {
    if (stroke.kind == KeyStroke::Kind::Enter) {
        engine().pointers.setFocus(nullptr);
        if (onSubmit)
            onSubmit();
        return;
    }
    std::u32string letters = decodeUtf8(text());
    if (stroke.kind == KeyStroke::Kind::Backspace && !letters.empty())
        letters.pop_back();
    for (const char32_t letter : decodeUtf8(stroke.text))
        if (letter >= ' ' && letters.size() < maxLength)
            letters += letter;

    std::string edited;
    for (const char32_t letter : letters)
        appendUtf8(edited, letter);
    if (edited == text())
        return;
    setText(edited);
    if (onChanged)
        onChanged(edited);
}

void TextInput::afterLayout() {
    placeholder->setActive(text().empty());
    caret->setActive(engine().pointers.focused() == this && std::fmod(engine().time.real, 1.0) < 0.6);

    const Rect line = label->widget().rect();
    const float width = label->layout().size.x;
    const float end = line.min.x + (line.size().x - width) * label->style().align.x + width;
    caret->setScreenPosition(label->widget().toScreen() * Vec2{end + caret->size().x, line.center().y});
}

} // namespace qorva
