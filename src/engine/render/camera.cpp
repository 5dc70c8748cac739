/*
 * Converts between world and screen for a perspective camera, and finds where a ray meets a level
 * rectangle. Drawing and picking share halfHeightSlope, so a touch hits what is seen under it.
 */
#include "engine/render/camera.h"

#include "engine/engine.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace qorva {

Mat4 Camera::viewProjection(float aspect) const {
    return glm::perspectiveLH_NO(2 * std::atan(halfHeightSlope(aspect)), aspect, nearPlane, farPlane) *
           glm::inverse(object().worldMatrix());
}

float Camera::halfHeightSlope(float aspect) const {
    // With 60 degrees, kept from 1.6, an aspect of 1.2 raises the slope from 0.577 to 0.77.
    return std::tan(glm::radians(fieldOfView) / 2) * std::max(1.f, widthKeptFrom / aspect);
}

Ray Camera::screenPointToRay(Vec2 point) const {
    // Both axes are divided by the height, which leaves the aspect in x. The screen's centre gives
    // 0.
    const Vec2 slope =
        (point * 2.f - screen().size) / screen().size.y * halfHeightSlope(screen().size.x / screen().size.y);
    const Mat4 world = object().worldMatrix();
    return {world[3], glm::normalize(Vec3{world * glm::vec4{slope, 1, 0}})};
}

Vec2 Camera::worldToScreen(Vec3 point) const {
    const glm::vec4 clip = viewProjection(screen().size.x / screen().size.y) * glm::vec4{point, 1};
    return (Vec2{clip} / clip.w * 0.5f + 0.5f) * screen().size;
}

std::optional<Vec3> PlaneCollider::raycast(const Ray& ray) const {
    const Vec3 center = object().worldPosition();
    // A level ray never meets the plane; -1 makes it a miss.
    const float distance = ray.direction.y == 0 ? -1 : (center.y - ray.origin.y) / ray.direction.y;
    const Vec3 hit = ray.origin + ray.direction * distance;
    if (distance < 0 || std::abs(hit.x - center.x) > size.x / 2 || std::abs(hit.z - center.z) > size.y / 2)
        return std::nullopt;
    return Vec3{hit.x, center.y, hit.z};
}

} // namespace qorva
