/*
 * Draws the contents of a widget's rectangle by working out the areas and handing them to the
 * Painter.
 */
#include "engine/ui/graphic.h"

#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace qorva {

void Shape::draw(Painter& painter, const Rect& rect) { painter.drawShape(rect.inset(style.inset), style); }

void Image::draw(Painter& painter, const Rect& rect) {
    if (!sprite || fillAmount <= 0 || rect.empty())
        return;
    Rect area = rect;
    if (fit != Fit::Stretch) {
        const Vec2 natural{sprite->aspect(), 1};
        const Vec2 room = rect.size() / natural;
        // The smaller scale contains, the larger covers: with aspect 2 in 100 by 100, room is 50
        // and 100, giving 100 by 50 or 200 by 100.
        const Vec2 half = natural * 0.5f * (fit == Fit::Cover ? std::max(room.x, room.y) : std::min(room.x, room.y));
        area = {rect.center() - half, rect.center() + half};
    }
    if (fill == Fill::Clockwise && fillAmount < 1) {
        painter.drawPictureSector(sprite, area, color, fillAmount);
        return;
    }
    // A covering picture juts out of the rectangle. Only `shown` is trimmed; `area` keeps the
    // picture's full extent.
    Rect shown = area.intersection(rect);
    const int axis = fill == Fill::FromBottom ? 1 : 0;
    shown.max[axis] = blend(shown.min[axis], shown.max[axis], fillAmount);
    painter.drawPicture(sprite, area, shown, color);
}

CameraView::CameraView(Camera& shown) : camera(&shown) {}

void CameraView::draw(Painter& painter, const Rect& rect) {
    if (camera)
        painter.drawCamera(*camera, rect);
}

} // namespace qorva
