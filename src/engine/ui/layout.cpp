/*
 * Moves a widget's active children into a row, column or grid. Both ways of arranging measure
 * first, then resize the widget if it fits its content, and only then read the rectangle that the
 * children are placed in. A child's position is shifted by the gap between its present origin and
 * the wanted one, not set outright.
 */
#include "engine/ui/layout.h"

namespace qorva {

void Layout::arrange() {
    std::vector<Widget*> items;
    for (const auto& child : object().children())
        if (Widget* item = child->asWidget(); item && item->isActiveSelf() && !item->ignoresLayout)
            items.push_back(item);

    if (rules.kind == Kind::Grid)
        arrangeGrid(items);
    else
        arrangeLine(items, rules.kind == Kind::Row ? 0 : 1);
}

void Layout::arrangeLine(const std::vector<Widget*>& items, int axis) {
    const int across = 1 - axis;
    Rect area = widget().rect();
    // Starts one spacing short, as the loop adds one per child: three of 10 with spacing 5 make
    // 40.
    float length = items.empty() ? 0 : -rules.spacing;
    for (const Widget* item : items)
        length += item->sizeIn(area)[axis] + rules.spacing;

    if (rules.fitsContent) {
        // Adds just the difference between the needed and the present length, which may be
        // negative.
        widget().extraSize[axis] += length - area.inset(rules.padding).size()[axis];
        area = widget().rect();
    }
    const Rect inner = area.inset(rules.padding);
    const float start = inner.min[axis] + (inner.size()[axis] - length) * rules.align[axis];

    // Rows run to the right and columns down, against their axis.
    float used = 0;
    for (Widget* item : items) {
        const Vec2 size = item->sizeIn(area);
        Vec2 corner;
        // Columns count from the far end: with length 40, a first child of 10 starts at 30, the
        // top.
        corner[axis] = start + (axis == 0 ? used : length - used - size[axis]);
        corner[across] = inner.min[across] + (inner.size()[across] - size[across]) * rules.align[across];
        item->position += Vec3{corner + size * item->pivot_ - item->transformIn(area).origin, 0};
        used += size[axis] + rules.spacing;
    }
}

void Layout::arrangeGrid(const std::vector<Widget*>& items) {
    // The first child's size serves as the cell for all.
    const Vec2 cell = items.empty() ? Vec2{1} : items.front()->size();
    const Vec2 pitch = cell + rules.spacing;
    // The extra spacing makes up for the last column having none after it: room 100, cells of 30
    // and spacing 5 give 105 / 35 = 3 columns.
    const float roomAcross = widget().rect().inset(rules.padding).size().x + rules.spacing;
    const int columns = rules.columns > 0 ? rules.columns : std::max(1, int(roomAcross / pitch.x));
    // Rounds up: 7 children in 3 columns take 3 rows.
    const int rows = (int(items.size()) + columns - 1) / columns;
    const Vec2 block = glm::max(pitch * Vec2{columns, rows} - rules.spacing, 0.f);
    if (rules.fitsContent)
        widget().setHeight(block.y + rules.padding.top + rules.padding.bottom);

    const Rect area = widget().rect();
    const Rect inner = area.inset(rules.padding);
    const Vec2 topLeft = inner.min + (inner.size() - block) * rules.align + Vec2{0, block.y};
    int index = 0;
    for (Widget* item : items) {
        // Rows go down as y grows up, and the cell's height is taken off to get from its top to
        // its bottom corner.
        const Vec2 corner = topLeft + pitch * Vec2{index % columns, -(index / columns)} - Vec2{0, cell.y};
        item->position += Vec3{corner + cell * item->pivot_ - item->transformIn(area).origin, 0};
        ++index;
    }
}

} // namespace qorva
