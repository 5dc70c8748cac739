/*
 * Turns anchored places into rectangles and transforms, and walks the widget tree to list what is
 * on the screen. A widget's size and origin are worked out from its parent's rectangle each time
 * they are asked for, so a change to a parent reaches its children at once. `placeWidgets` hands
 * each parent's results down instead of climbing back up for them. `rebuildLayout` goes the other
 * way, from the children up.
 */
#include "engine/ui/widget.h"

#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace qorva {
namespace {

// A row's glow or badge may reach this far beyond it.
constexpr float ROW_OVERHANG = 60;

// Adds each widget before its children, and siblings in order, so later entries lie in front.
// Clip, tint and touchability are inherited on the way down.
void placeChildren(const Placed& parent, std::vector<Placed>& placed) {
    const Rect clip = parent.widget->clipsChildren ? parent.visibleRect() : parent.clip;
    for (const auto& object : parent.widget->children()) {
        Widget* widget = object->isActiveSelf() ? object->asWidget() : nullptr;
        if (!widget)
            continue;
        const Placed child{widget,
                           widget->rectIn(parent.rect),
                           parent.toScreen * widget->transformIn(parent.rect),
                           clip,
                           parent.tint * widget->shade.withAlpha(clamp01(widget->alpha)),
                           parent.takesTouches && widget->takesTouches};
        // Skipping a row drops its whole subtree, so the row's rectangle is widened first to keep
        // a glow or badge that still reaches into view.
        const bool outOfView =
            parent.widget->hasLayout() && !child.toScreen.bounds(child.rect).inset(-ROW_OVERHANG).overlaps(clip);
        // A zero determinant means the widget is flattened to a line or a point, so neither it nor
        // anything below it can show.
        if (outOfView || child.toScreen.determinant() == 0)
            continue;
        placed.push_back(child);
        placeChildren(child, placed);
    }
}

} // namespace

Place Place::span(Vec2 from, Vec2 to, Insets insets) {
    const Rect edges = Rect{}.inset(insets);
    return {from, to, anchor::CENTER, edges.center(), edges.size()};
}

Place Place::top(float height, Insets insets) {
    // The far inset is set so that the band comes out `height` tall: with a top inset of 10 and a
    // height of 64 it is -74, and the band runs from -10 to -74 below the parent's top edge.
    insets.bottom = -insets.top - height;
    return span({0, 1}, {1, 1}, insets).pivoted(anchor::TOP);
}

Place Place::bottom(float height, Insets insets) {
    insets.top = -insets.bottom - height;
    return span({0, 0}, {1, 0}, insets).pivoted(anchor::BOTTOM);
}

Place Place::left(float width, Insets insets) {
    insets.right = -insets.left - width;
    return span({0, 0}, {0, 1}, insets).pivoted(anchor::LEFT);
}

Place Place::right(float width, Insets insets) {
    insets.left = -insets.right - width;
    return span({1, 0}, {1, 1}, insets).pivoted(anchor::RIGHT);
}

Widget& Widget::addWidget(std::string childName, const Place& where) {
    auto& child = addChild<Widget>(std::move(childName));
    child.setPlace(where);
    return child;
}

void Widget::setPlace(const Place& where) {
    anchorMin = where.anchorMin;
    anchorMax = where.anchorMax;
    pivot_ = where.pivot;
    position = {where.offset, 0};
    extraSize = where.extraSize;
}

Rect Widget::parentRect() const {
    const Widget* above = parentWidget();
    return above ? above->rect() : Rect{};
}

Rect Widget::rectIn(const Rect& parentArea) const {
    const Vec2 extent = sizeIn(parentArea);
    return {-pivot_ * extent, (1.f - pivot_) * extent};
}

Affine Widget::transformIn(const Rect& parentArea) const {
    // The offset counts from the point between the two anchors that the pivot picks out: their
    // midpoint for a centred pivot, the upper anchor's height for a top one.
    const Vec2 origin = parentArea.pointAt(glm::mix(anchorMin, anchorMax, pivot_)) + Vec2{position};
    if (rotation.w == 1)
        return {{scale.x, 0}, {0, scale.y}, origin};
    return {Vec2{rotation * Vec3{scale.x, 0, 0}}, Vec2{rotation * Vec3{0, scale.y, 0}}, origin};
}

Affine Widget::toScreen() const {
    const Widget* above = parentWidget();
    return above ? above->toScreen() * transformIn(above->rect()) : transformIn({});
}

void Widget::setScreenPosition(Vec2 point) {
    const Widget* above = parentWidget();
    const Vec2 wanted = above ? above->toScreen().unmap(point) : point;
    // Only the offset changes, by the distance still to go in the parent's space; the anchors and
    // the size stay.
    position += Vec3{wanted - transformIn(parentRect()).origin, 0};
}

void Widget::rebuildLayout() {
    // Children come first because the layout above them depends on their fitted sizes. The control
    // comes last, so that `afterLayout` sees the settled ones. Inactive children are passed over
    // and keep their old arrangement.
    for (const auto& child : children())
        if (Widget* widget = child->isActiveSelf() ? child->asWidget() : nullptr)
            widget->rebuildLayout();
    for (Graphic* graphic : graphics_)
        graphic->fitWidget();
    if (layout)
        layout->arrange();
    if (control_)
        control_->afterLayout();
}

std::vector<Placed> placeWidgets(Widget& canvas) {
    std::vector<Placed> placed;
    // The canvas is not in the list itself, and its own alpha, shade and `takesTouches` are not
    // applied.
    placeChildren({&canvas, canvas.rect(), {}, canvas.rect(), {}, true}, placed);
    return placed;
}

std::optional<size_t> frontmostOpaque(const std::vector<Placed>& placed) {
    for (size_t i = placed.size(); i-- > 0;) {
        const Placed& item = placed[i];
        // The tint includes the parents' alpha, so a screen that is still fading in, or has not
        // yet slid fully into place, does not count.
        if (item.widget->opaque && item.tint.a >= 1 && item.visibleRect() == item.clip)
            return i;
    }
    return std::nullopt;
}

} // namespace qorva
