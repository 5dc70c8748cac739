#pragma once

#include "engine/scene/object.h"

#include <optional>

namespace qorva {

/// A perspective camera that looks along its object's +z and draws the objects under `stage`.
class Camera : public Component {
public:
    explicit Camera(Object& shown) : stage(&shown) {}

    Handle<Object> stage;
    /// Vertical, in degrees, on a screen of `widthKeptFrom` or wider.
    float fieldOfView = 60;
    /// On a screen narrower than this shape the view keeps the width it has at this shape and shows more above and
    /// below instead, so that a tablet sees no less of the world than a phone. 0 keeps the vertical angle.
    float widthKeptFrom = 0;
    float nearPlane = 0.5f, farPlane = 2500;
    /// Behind everything, from the top of the view to its bottom. A `CameraView` may use transparent ones.
    Color skyTop{0, 0, 0}, skyBottom{0, 0, 0};

    Mat4 viewProjection(float aspect) const;
    /// The tangent of half the vertical angle drawn at this shape.
    float halfHeightSlope(float aspect) const;

    /// These two take the camera to fill the screen.
    Ray screenPointToRay(Vec2 point) const;
    Vec2 worldToScreen(Vec3 point) const;
};

/// A level rectangle centred on its object, for finding what a touch points at.
class PlaneCollider : public Component {
public:
    explicit PlaneCollider(Vec2 extent) : size(extent) {}

    std::optional<Vec3> raycast(const Ray& ray) const;

    /// Along x and z.
    Vec2 size;
};

} // namespace qorva
