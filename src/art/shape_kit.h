#pragma once

#include "engine/render/mesh.h"
#include "engine/render/picture.h"

#include <span>

namespace qorva {

/// Where a shape goes in its model. Every shape is 1 across and centred, so `size` is its extent.
struct Pose {
    Vec3 at{0};
    Vec3 size{1};
    /// Pitch, heading and roll, in degrees.
    Vec3 turn{0};

    Mat4 matrix() const;
};

/// Puts a low-poly model together from simple shapes.
class ShapeKit {
public:
    ShapeKit& box(const Pose& pose, Color color);
    /// A box whose top edges and upright corners are cut back by `bevel` units.
    ShapeKit& slab(const Pose& pose, Color color, float bevel);
    ShapeKit& ball(const Pose& pose, Color color, int sides = 8, int rings = 5);
    ShapeKit& dome(const Pose& pose, Color color, int sides = 8);
    /// Upright; `topScale` narrows its top, down to a point at 0.
    ShapeKit& cylinder(const Pose& pose, Color color, int sides = 8, float topScale = 1);
    ShapeKit& cone(const Pose& pose, Color color, int sides = 6) { return cylinder(pose, color, sides, 0); }
    /// Two cones, base to base.
    ShapeKit& crystal(const Pose& pose, Color color, int sides = 4);
    /// Level and facing up, from `centre` to `edge` in colour; with `hole` (a share of the radius) it is a ring.
    ShapeKit& disc(const Pose& pose, Color centre, Color edge, int sides = 12, float hole = 0);
    /// Turns an outline of (radius, height) points, listed from the bottom up, about the upright axis.
    ShapeKit& lathe(const Pose& pose, Color color, int sides, std::span<const Vec2> outline);
    /// A flat convex face, its corners clockwise as seen from the front.
    ShapeKit& face(std::span<const Vec3> corners, Color color);
    ShapeKit& face(std::initializer_list<Vec3> corners, Color color) { return face(std::span{corners}, color); }
    ShapeKit& add(const MeshData& part, const Pose& pose);

    /// While set, new shapes shine in their own colour, without light or shade.
    ShapeKit& glowing(bool on);
    /// While set, new round shapes are shaded smoothly, which also takes far fewer vertices than facets.
    ShapeKit& smooth(bool on);

    const MeshData& data() const { return mesh; }
    MeshRef build() const { return std::make_shared<Mesh>(mesh); }

private:
    uint32_t vertex(Vec3 position, Vec3 normal, Color color);
    void smoothLathe(const Mat4& transform, Color color, int sides, std::span<const Vec2> outline);

    MeshData mesh;
    bool glows = false;
    bool smooths = false;
};

/// While one lives, kits give round shapes fewer sides and rings: how models are built to be seen from afar.
class FewerSides {
public:
    FewerSides();
    ~FewerSides();
    FewerSides(const FewerSides&) = delete;
    FewerSides& operator=(const FewerSides&) = delete;
};

/// `near`, which the renderer swaps for `far` where it looks small.
MeshRef withDistant(const MeshRef& near, MeshRef far);

/// A picture of a model in the style of the icons, seen from `pitch` degrees above while it is turned by `heading`.
/// At heading 180 it faces the viewer.
Sprite portrait(MeshRef model, float pitch, float heading, float aspect = 1, float outline = 0.03f);

} // namespace qorva
