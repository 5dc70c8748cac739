#pragma once

#include "engine/scene/object.h"

#include <optional>

namespace qorva {

class Control;
class Graphic;
class Layout;

/// Points of a rectangle, as fractions of it.
namespace anchor {
inline constexpr Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
inline constexpr Vec2 LEFT{0, 0.5f}, CENTER{0.5f, 0.5f}, RIGHT{1, 0.5f};
inline constexpr Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};
} // namespace anchor

/// Where a widget sits in its parent. Offsets have y up, so one down from a top anchor is negative.
struct Place {
    Vec2 anchorMin{0}, anchorMax{0}, pivot{0};
    /// From the anchors to the pivot.
    Vec2 offset{0};
    /// Added to the span between the anchors.
    Vec2 extraSize{0};

    /// A fixed size whose own `point` is `offset` away from the parent's `point`.
    static Place at(Vec2 point, Vec2 offset, Vec2 size) { return {point, point, point, offset, size}; }
    /// A fixed size whose centre is `offset` away from the parent's `point`.
    static Place around(Vec2 point, Vec2 offset, Vec2 size) { return {point, point, anchor::CENTER, offset, size}; }
    /// Centred, or wherever the parent's layout puts it.
    static Place sized(Vec2 size) { return at(anchor::CENTER, {0, 0}, size); }
    /// Stretched between two fractions of the parent.
    static Place span(Vec2 from, Vec2 to, Insets insets = {});
    static Place fill(Insets insets = {}) { return span({0, 0}, {1, 1}, insets); }

    /// Bands along one side of the parent; the inset on the far side is not used.
    static Place top(float height, Insets insets = {});
    static Place bottom(float height, Insets insets = {});
    static Place left(float width, Insets insets = {});
    static Place right(float width, Insets insets = {});

    /// The same rectangle, scaling and turning about another point.
    Place pivoted(Vec2 point) const {
        return {anchorMin, anchorMax, point, offset + (point - pivot) * extraSize, extraSize};
    }
};

/// An object of the interface: a rectangle anchored in its parent. Its `position` is its place's offset.
class Widget : public Object {
public:
    using Object::Object;

    /// Multiplies down the tree.
    float alpha = 1;
    /// Multiplies down the tree too: the look of what is pressed, locked or disabled.
    Color shade;
    bool clipsChildren = false;
    /// When false, touches pass through this widget and all below it.
    bool takesTouches = true;
    /// Promises to fill the whole screen, so that at full opacity nothing behind it needs drawing.
    bool opaque = false;
    /// Stays where its place says even though the parent has a layout.
    bool ignoresLayout = false;

    Widget& addWidget(std::string childName, const Place& where);
    void setPlace(const Place& where);
    Vec2 pivot() const { return pivot_; }

    Vec2 size() const { return sizeIn(parentRect()); }
    void setSize(Vec2 wanted) { extraSize += wanted - size(); }
    void setWidth(float width) { setSize({width, size().y}); }
    void setHeight(float height) { setSize({size().x, height}); }

    /// The rectangle in the widget's own space, whose origin is the pivot.
    Rect rect() const { return rectIn(parentRect()); }
    Affine toScreen() const;
    Rect screenRect() const { return toScreen().bounds(rect()); }

    /// Where the pivot is on the screen.
    Vec2 screenPosition() const { return toScreen().origin; }
    void setScreenPosition(Vec2 point);

    /// Brings this subtree's rows, columns, grids and fitted texts up to date. Also done at the end of every frame.
    void rebuildLayout();

    Widget* parentWidget() const { return parent() ? parent()->asWidget() : nullptr; }
    Widget* asWidget() override { return this; }
    const std::vector<Graphic*>& graphics() const { return graphics_; }
    Control* control() const { return control_; }
    bool hasLayout() const { return layout != nullptr; }

    /// For walks down the tree, which already know the parent's rectangle.
    Rect rectIn(const Rect& parentArea) const;
    Affine transformIn(const Rect& parentArea) const;

private:
    friend class Control;
    friend class Graphic;
    friend class Layout;

    Rect parentRect() const;
    Vec2 sizeIn(const Rect& parentArea) const { return parentArea.size() * (anchorMax - anchorMin) + extraSize; }

    Vec2 anchorMin{0}, anchorMax{0}, pivot_{0}, extraSize{0};
    std::vector<Graphic*> graphics_;
    Control* control_ = nullptr;
    Layout* layout = nullptr;
};

/// A widget as it appears on the screen.
struct Placed {
    Widget* widget = nullptr;
    Rect rect;
    Affine toScreen;
    /// The part of the screen that the parents leave it.
    Rect clip;
    Color tint;
    bool takesTouches = true;

    Rect visibleRect() const { return toScreen.bounds(rect).intersection(clip); }
};

/// The active widgets from back to front, without list rows that are scrolled out of view.
std::vector<Placed> placeWidgets(Widget& canvas);

/// The index of the frontmost widget that hides all before it.
std::optional<size_t> frontmostOpaque(const std::vector<Placed>& placed);

} // namespace qorva
