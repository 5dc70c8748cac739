#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace qorva {

/// Rich text in a widget's rectangle. It wraps if its style says so, and shrinks rather than spill.
class Text : public Graphic {
public:
    Text(std::string shown, const TextStyle& look) : source(std::move(shown)), style_(look) {}

    const std::string& text() const { return source; }
    void setText(std::string shown);
    /// As the player reads it: no tags, and a blank for each line break.
    std::string plainText() const;

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& look);
    void setColor(Color color) { style_.color = color; }

    /// The lines as they are set in the widget's present size.
    const TextLayout& layout();

    void draw(Painter& painter, const Rect& rect) override;
    void fitWidget() override;

    /// The widget takes the text's own width, or its height at the present width.
    enum class Fits { Nothing, Width, Height } fits = Fits::Nothing;

private:
    const TextLayout& layoutIn(Vec2 size);

    std::string source;
    TextStyle style_;
    std::optional<TextLayout> cached;
    Vec2 cachedRoom{0};
};

} // namespace qorva
