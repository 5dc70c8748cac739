#pragma once

#include "engine/ui/control.h"

namespace qorva {

/// A window onto a longer `content` widget, which the player drags, flings or wheels along one axis.
class ScrollView : public Control {
public:
    enum class Axis { Horizontal, Vertical };

    /// Adds a scroll view with its content, which spans the view across the axis.
    static ScrollView& build(Widget& parent, std::string name, const Place& where, Axis axis);

    Widget& content() const { return *content_; }

    /// 0 at the top or left end, 1 at the other.
    float position() const;
    void setPosition(float fraction);
    /// Scrolls a part of the content to the middle of the view, as far as the ends allow, or to its start when it is
    /// larger than the view.
    void centreOn(const Widget& part);
    /// Where a part of the content begins and ends along the axis, from the content's start, in the content's units.
    /// The content's layout must be up to date.
    std::pair<float, float> spanOf(const Widget& part) const;

    /// Stretched along its parent to show which part is in view; hidden when everything is.
    Widget* thumb = nullptr;

    /// Content shorter than the view stands in its middle rather than at its start.
    bool centresShortContent = false;

    /// Turned off, the view stands still under drags, flings and the wheel.
    void setScrolling(bool on);
    bool isScrolling() const { return scrolling; }

    bool wantsPresses() const override { return true; }
    bool wantsDrags() const override { return scrolling; }
    float dragThreshold() const override;
    void pointerPressed(Vec2) override { speed = 0; }
    void pointerDragged(Vec2 point, Vec2 step) override;
    void dragEnded() override { dragging = false; }
    bool wheelTurned(float notches) override;
    void afterLayout() override;

private:
    void onUpdate() override;
    float range() const;
    void scrollTo(float distance);

    Widget* content_ = nullptr;
    int axis = 1;
    float scrolled = 0;
    float speed = 0;
    bool dragging = false;
    bool scrolling = true;
};

} // namespace qorva
