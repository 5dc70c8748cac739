/*
 * Slides a content widget inside a clipping window along one axis. Drags, the wheel, jumps and the
 * glide in `onUpdate` all change one distance, `scrolled`, through `scrollTo`, which clamps it and
 * moves the content. The limit depends on the present sizes, so `afterLayout` clamps again once
 * they are settled and then fits the thumb.
 */
#include "engine/ui/scroll_view.h"

#include "engine/engine.h"

namespace qorva {
namespace {

constexpr float DRAG_THRESHOLD = 16;
constexpr float WHEEL_STEP = 130;
constexpr float SPEED_KEPT_PER_SECOND = 0.05f, SLOWEST_GLIDE = 8;
constexpr float SHORTEST_THUMB = 0.08f;

} // namespace

ScrollView& ScrollView::build(Widget& parent, std::string name, const Place& where, Axis axis) {
    Widget& window = parent.addWidget(std::move(name), where);
    window.clipsChildren = true;
    auto& view = window.add<ScrollView>();
    view.axis = axis == Axis::Horizontal ? 0 : 1;
    view.content_ = &window.addWidget("Content", axis == Axis::Horizontal ? Place::left(0) : Place::top(0));
    return view;
}

float ScrollView::range() const { return std::max(0.f, content_->size()[axis] - widget().size()[axis]); }

float ScrollView::position() const { return range() > 0 ? scrolled / range() : 0; }

void ScrollView::setPosition(float fraction) {
    // The range is measured from the content's size, which may be out of date until its layout has
    // run.
    content_->rebuildLayout();
    speed = 0;
    scrollTo(fraction * range());
}

void ScrollView::centreOn(const Widget& part) {
    content_->rebuildLayout();
    speed = 0;
    const auto [start, end] = spanOf(part);
    const float length = end - start, view = widget().size()[axis];
    // A part from 500 to 600 in a view of 400 gives 500 + (100 - 400) / 2 = 350, which puts its
    // middle, 550, at the view's middle.
    scrollTo(length > view ? start : start + (length - view) / 2);
}

std::pair<float, float> ScrollView::spanOf(const Widget& part) const {
    // Measured on the screen, then brought back to the content's own units.
    const Rect whole = content_->screenRect(), shown = part.screenRect();
    const float units = content_->size()[axis] / std::max(whole.size()[axis], 1.f);
    const float start = axis == 0 ? shown.min.x - whole.min.x : whole.max.y - shown.max.y;
    return {start * units, (start + shown.size()[axis]) * units};
}

void ScrollView::scrollTo(float distance) {
    scrolled = std::clamp(distance, 0.f, range());
    const float spare = centresShortContent ? std::max(0.f, widget().size()[axis] - content_->size()[axis]) / 2 : 0;
    // With y up, content moves up, to a positive y, as it scrolls down, but left, to a negative x,
    // as it scrolls right. Content of 200 centred in a view of 600 has 200 spare, so a vertical
    // one stands at -200.
    content_->position[axis] = axis == 0 ? spare - scrolled : scrolled - spare;
}

float ScrollView::dragThreshold() const { return DRAG_THRESHOLD; }

void ScrollView::pointerDragged(Vec2, Vec2 step) {
    if (!scrolling)
        return;
    const float distance = axis == 0 ? -step.x : step.y;
    dragging = true;
    scrollTo(scrolled + distance);
    speed = blend(speed, distance / std::max(engine().time.realDelta, 0.001f), 0.4f);
}

void ScrollView::setScrolling(bool on) {
    scrolling = on;
    speed = 0;
    dragging = false;
}

bool ScrollView::wheelTurned(float notches) {
    if (!scrolling)
        return false;
    speed = 0;
    scrollTo(scrolled - notches * WHEEL_STEP);
    return true;
}

void ScrollView::onUpdate() {
    if (dragging || std::abs(speed) < SLOWEST_GLIDE)
        return;
    const float elapsed = engine().time.realDelta;
    const float wanted = scrolled + speed * elapsed;
    scrollTo(wanted);
    // When `scrollTo` had to clamp, the two differ and the glide stops at the end. Otherwise the
    // decay follows elapsed time, not frames: two steps of half a second leave the same 5% as one
    // of a second.
    speed = scrolled == wanted ? speed * std::pow(SPEED_KEPT_PER_SECOND, elapsed) : 0;
}

void ScrollView::afterLayout() {
    scrollTo(scrolled);
    if (!thumb)
        return;
    thumb->setActive(range() > 1);
    const float share = std::max(SHORTEST_THUMB, widget().size()[axis] / std::max(content_->size()[axis], 1.f));
    Vec2 from{0, 0}, to{1, 1};
    // A view of 600 on content of 2400 gives a share of 0.25. Vertically the thumb then spans 0.75
    // to 1 at the top and 0 to 0.25 at the bottom.
    from[axis] = (1 - share) * (axis == 0 ? position() : 1 - position());
    to[axis] = from[axis] + share;
    thumb->setPlace(Place::span(from, to));
}

} // namespace qorva
