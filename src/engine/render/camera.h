#pragma once

#include "engine/scene/object.h"

#include <optional>

namespace qorva {

/// A perspective camera that looks along its object's +z and draws the objects under `stage`.
class Camera : public Component {
public:
    explicit Camera(Object& shown) : stage(&shown) {}

    Handle<Object> stage;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearPlane = 0.5f, farPlane = 2500;
    /// Behind everything, from the top of the view to its bottom. A `CameraView` may use transparent ones.
    Color skyTop{0, 0, 0}, skyBottom{0, 0, 0};

    Mat4 viewProjection(float aspect) const;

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
