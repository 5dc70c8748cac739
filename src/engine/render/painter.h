#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace qorva {

/// What a graphic draws with. Coordinates are the widget's own; its transform, clip and tint are already in force.
class Painter {
public:
    virtual ~Painter() = default;

    virtual void drawShape(const Rect& rect, const ShapeStyle& style) = 0;
    /// Draws the part `shown` of a picture that is laid over `area`.
    virtual void drawPicture(const Sprite& sprite, const Rect& area, const Rect& shown, Color color) = 0;
    /// Draws `share` of a full turn, clockwise from the top.
    virtual void drawPictureSector(const Sprite& sprite, const Rect& area, Color color, float share) = 0;
    virtual void drawText(const TextLayout& layout, Vec2 corner, const TextStyle& style) = 0;
    virtual void drawCamera(const Camera& camera, const Rect& rect) = 0;
};

} // namespace qorva
