#pragma once

#include "engine/render/picture.h"
#include "engine/ui/widget.h"

namespace qorva {

class Camera;
class Painter;

/// Something drawn in a widget's rectangle. A widget may have several; they draw in the order they were added.
class Graphic : public Component {
public:
    virtual void draw(Painter& painter, const Rect& rect) = 0;
    /// Lets a graphic size its widget during layout.
    virtual void fitWidget() {}

private:
    void onAttach() final { widget().graphics_.push_back(this); }
};

/// A rounded rectangle, drawn as nine slices so that its corners are sharp at any size.
struct ShapeStyle {
    Color top;
    Color bottom = top;
    /// Clamped to half the shorter side, so a large one gives a pill or a disc.
    float radius = 0;
    /// Above 0, only an outline this thick is drawn, inside the edge.
    float stroke = 0;
    /// Above 0, the edge fades out over this distance to either side: a shadow or a glow.
    float softness = 0;
    Insets inset = {};
    /// Leaves out the middle, for a shadow that something else will cover.
    bool hollow = false;
};

class Shape : public Graphic {
public:
    explicit Shape(const ShapeStyle& look) : style(look) {}
    void setColor(Color color) { style.top = style.bottom = color; }
    void draw(Painter& painter, const Rect& rect) override;

    ShapeStyle style;
};

class Image : public Graphic {
public:
    enum class Fit { Contain, Stretch, Cover };
    enum class Fill { FromLeft, FromBottom, Clockwise };

    explicit Image(Sprite shown = {}) : sprite(std::move(shown)) {}
    void draw(Painter& painter, const Rect& rect) override;

    Sprite sprite;
    Color color;
    Fit fit = Fit::Contain;
    Fill fill = Fill::FromLeft;
    /// The part of the picture that is shown, from 0 to 1.
    float fillAmount = 1;
};

/// Shows what a camera sees.
class CameraView : public Graphic {
public:
    explicit CameraView(Camera& shown);
    void draw(Painter& painter, const Rect& rect) override;

private:
    Handle<Camera> camera;
};

} // namespace qorva
