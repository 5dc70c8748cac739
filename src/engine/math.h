#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cstdint>

namespace qorva {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;

constexpr float clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// Blends from `from` to `to`; `t` is clamped to 0..1.
template <class T> constexpr T blend(const T& from, const T& to, float t) { return from + (to - from) * clamp01(t); }

constexpr float smoothstep(float t) {
    t = clamp01(t);
    return t * t * (3.f - 2.f * t);
}

/// Turns the short way round; `t` is clamped to 0..1.
inline Quat blend(const Quat& from, const Quat& to, float t) { return glm::slerp(from, to, clamp01(t)); }

/// Degrees, applied roll first, then pitch, then heading. Heading 90 faces +x and pitch 90 faces down.
inline Quat euler(float pitch, float heading, float roll) {
    return glm::angleAxis(glm::radians(heading), Vec3{0, 1, 0}) * glm::angleAxis(glm::radians(pitch), Vec3{1, 0, 0}) *
           glm::angleAxis(glm::radians(roll), Vec3{0, 0, 1});
}

/// The upright rotation whose +z points along `direction`.
inline Quat lookRotation(Vec3 direction) {
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return euler(glm::degrees(pitch), glm::degrees(std::atan2(direction.x, direction.z)), 0);
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color bytes(uint32_t red, uint32_t green, uint32_t blue) {
        return {float(red) / 255.f, float(green) / 255.f, float(blue) / 255.f, 1};
    }
    static constexpr Color hex(uint32_t rgb) { return bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color darker(float amount) const { return *this * Color{1 - amount, 1 - amount, 1 - amount, 1}; }
    constexpr Color lighter(float amount) const {
        return {blend(r, 1.f, amount), blend(g, 1.f, amount), blend(b, 1.f, amount), a};
    }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

constexpr Color blend(const Color& from, const Color& to, float t) {
    return {blend(from.r, to.r, t), blend(from.g, to.g, t), blend(from.b, to.b, t), blend(from.a, to.a, t)};
}

/// Distances inward from the four sides of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {} // NOLINT(google-explicit-constructor)
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}
};

/// A rectangle with y up: `min` is its bottom left corner.
struct Rect {
    Vec2 min{0}, max{0};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 pointAt(Vec2 fraction) const { return min + size() * fraction; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect inset(const Insets& by) const { return {min + Vec2{by.left, by.bottom}, max - Vec2{by.right, by.top}}; }
    Rect intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool overlaps(const Rect& other) const { return !intersection(other).empty(); }
    bool operator==(const Rect&) const = default;
};

/// A 2D transform, as the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    Vec2 operator*(Vec2 p) const { return origin + x * p.x + y * p.y; }
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
    }
    float determinant() const { return x.x * y.y - x.y * y.x; }

    /// The point that maps to `p`; the origin when the transform has collapsed.
    Vec2 unmap(Vec2 p) const {
        const float det = determinant();
        const Vec2 d = p - origin;
        return det == 0 ? Vec2{0} : Vec2{d.x * y.y - d.y * y.x, d.y * x.x - d.x * x.y} / det;
    }
    Rect bounds(const Rect& rect) const {
        const Vec2 half = rect.size() * 0.5f;
        const Vec2 reach = glm::abs(x * half.x) + glm::abs(y * half.y);
        const Vec2 middle = *this * rect.center();
        return {middle - reach, middle + reach};
    }
};

struct Ray {
    Vec3 origin{0}, direction{0, 0, 1};
};

} // namespace qorva
