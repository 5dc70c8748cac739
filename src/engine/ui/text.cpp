/*
 * Lays out rich text on demand and keeps the result until the source, the style or the room
 * changes. Drawing, measuring and fitting share that one cached layout through `layoutIn`.
 */
#include "engine/ui/text.h"

#include "engine/render/painter.h"
#include "engine/text/rich_text.h"

namespace qorva {

void Text::setText(std::string shown) {
    if (shown == source)
        return;
    source = std::move(shown);
    cached.reset();
}

std::string Text::plainText() const {
    std::string plain;
    for (const StyledChar& letter : parseRichText(source, style_.literal))
        appendUtf8(plain, letter.code == '\n' ? ' ' : letter.code);
    return plain;
}

void Text::setStyle(const TextStyle& look) {
    style_ = look;
    cached.reset();
}

const TextLayout& Text::layout() { return layoutIn(widget().size()); }

const TextLayout& Text::layoutIn(Vec2 size) {
    // A fitted side must not limit the text, or the widget's old size would decide its new one.
    // Fitting the height keeps the present width for wrapping; fitting the width frees both sides.
    if (fits != Fits::Nothing)
        size.y = UNLIMITED_ROOM;
    if (fits == Fits::Width)
        size.x = UNLIMITED_ROOM;
    if (!cached || glm::distance(size, cachedRoom) > 0.01f) {
        cached = layOutText(source, style_, size);
        cachedRoom = size;
    }
    return *cached;
}

void Text::draw(Painter& painter, const Rect& rect) {
    const TextLayout& lines = layoutIn(rect.size());
    painter.drawText(lines, rect.min + (rect.size() - lines.size) * style_.align, style_);
}

void Text::fitWidget() {
    if (fits == Fits::Width)
        widget().setWidth(layout().size.x);
    else if (fits == Fits::Height)
        widget().setHeight(layout().size.y);
}

} // namespace qorva
