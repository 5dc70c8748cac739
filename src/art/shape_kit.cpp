/*
 * Gathers solids into one growing mesh. Round shapes, and boxes as a special case, pass an outline
 * of (radius, height) points to `lathe`, which makes flat faces of it or hands it to `smoothLathe`
 * when smooth or glowing is on. Outlines run from the bottom up, or the faces would point inwards.
 * Shapes are made about one unit across, then sized, turned and placed by their Pose. The two
 * switches hold for what follows until changed.
 */
#include "art/shape_kit.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/matrix_inverse.hpp>

namespace qorva {
namespace {

// Half a step round, so that a flat side rather than an edge faces +z.
Vec3 around(Vec2 point, int side, int sides) {
    // The remainder makes the last side land exactly on the first. With 4 sides the corners stand
    // at 45, 135, 225 and 315 degrees, which leaves a flat side at 0.
    const float angle = (float(side % sides) + 0.5f) * 2 * PI / float(sides);
    return {point.x * std::sin(angle), point.y, point.x * std::cos(angle)};
}

Vec3 moved(const Mat4& transform, Vec3 point) { return transform * glm::vec4{point, 1}; }

// A count rather than a switch, so that one FewerSides can live inside another.
int roughLevels = 0;

/// Boxes keep their four sides; rounder shapes lose about three in ten, keeping `least`.
int fewer(int count, int least) {
    return roughLevels == 0 || count <= least ? count : std::max(least, int(std::lround(float(count) * 0.7f)));
}

} // namespace

FewerSides::FewerSides() { ++roughLevels; }

FewerSides::~FewerSides() { --roughLevels; }

MeshRef withDistant(const MeshRef& near, MeshRef far) {
    auto both = std::make_shared<Mesh>(near->data);
    both->distant = std::move(far);
    return both;
}

Mat4 Pose::matrix() const {
    return glm::translate(Mat4{1}, at) * glm::mat4_cast(euler(turn.x, turn.y, turn.z)) * glm::scale(Mat4{1}, size);
}

ShapeKit& ShapeKit::glowing(bool on) {
    glows = on;
    return *this;
}

ShapeKit& ShapeKit::smooth(bool on) {
    smooths = on;
    return *this;
}

uint32_t ShapeKit::vertex(Vec3 position, Vec3 normal, Color color) {
    // Unless glowing, the normal must not be zero, for that has no direction to normalise.
    mesh.vertices.push_back({position, glows ? Vec3{0} : glm::normalize(normal), Pixel::from(color)});
    return uint32_t(mesh.vertices.size() - 1);
}

ShapeKit& ShapeKit::face(std::span<const Vec3> corners, Color color) {
    // Summed over the whole fan, so that a repeated corner adds nothing and the rest still give
    // the direction. A sum of 0 means no area, and the face is dropped.
    Vec3 normal{0};
    for (size_t i = 2; i < corners.size(); ++i)
        normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    if (normal == Vec3{0})
        return *this;

    const auto first = uint32_t(mesh.vertices.size());
    for (size_t i = 0; i < corners.size(); ++i) {
        // Where a lathe closes to a point, two of the four corners coincide; skipping one leaves
        // three vertices and a single triangle.
        if (corners[i] == corners[(i + 1) % corners.size()])
            continue;
        const uint32_t latest = vertex(corners[i], normal, color);
        if (latest >= first + 2)
            mesh.indices.insert(mesh.indices.end(), {first, latest - 1, latest});
    }
    return *this;
}

ShapeKit& ShapeKit::add(const MeshData& part, const Pose& pose) {
    mesh.append(part, pose.matrix());
    return *this;
}

ShapeKit& ShapeKit::lathe(const Pose& pose, Color color, int sides, std::span<const Vec2> outline) {
    sides = fewer(sides, 4);
    const Mat4 transform = pose.matrix();
    if (smooths || glows) {
        smoothLathe(transform, color, sides, outline);
        return *this;
    }
    const auto at = [&](size_t ring, int side) { return moved(transform, around(outline[ring], side, sides)); };
    for (size_t ring = 0; ring + 1 < outline.size(); ++ring) {
        // A flat end is one face, not a fan of them.
        if (outline[ring].y == outline[ring + 1].y && outline[ring].x * outline[ring + 1].x == 0) {
            // The rim is walked forwards for a top and backwards for a bottom, so that one looks
            // up and the other down.
            const bool isTop = outline[ring + 1].x == 0;
            std::vector<Vec3> rim;
            for (int side = 0; side < sides; ++side)
                rim.push_back(isTop ? at(ring, side) : at(ring + 1, sides - side));
            face(rim, color);
            continue;
        }
        for (int side = 0; side < sides; ++side)
            face({at(ring, side), at(ring, side + 1), at(ring + 1, side + 1), at(ring + 1, side)}, color);
    }
    return *this;
}

void ShapeKit::smoothLathe(const Mat4& transform, Color color, int sides, std::span<const Vec2> outline) {
    // Under uneven sizing, normals turned by the plain matrix would no longer stand square to the
    // surface.
    const glm::mat3 turn = glm::inverseTranspose(glm::mat3{transform});
    std::vector<uint32_t> ringStarts;
    for (size_t ring = 0; ring < outline.size(); ++ring) {
        // Runs from the point before to the point after, or from the point itself at an end, so
        // the normal blends both neighbouring slopes.
        const Vec2 along = outline[std::min(ring + 1, outline.size() - 1)] - outline[ring > 0 ? ring - 1 : 0];
        const bool isPole = outline[ring].x == 0;
        ringStarts.push_back(uint32_t(mesh.vertices.size()));
        for (int side = 0; side < (isPole ? 1 : sides); ++side)
            vertex(moved(transform, around(outline[ring], side, sides)),
                   turn * around({isPole ? 0 : along.y, -along.x}, side, sides), color);
    }
    const auto at = [&](size_t ring, int side) {
        return ringStarts[ring] + (outline[ring].x == 0 ? 0 : uint32_t(side % sides));
    };
    for (size_t ring = 0; ring + 1 < outline.size(); ++ring) {
        for (int side = 0; side < sides; ++side) {
            if (outline[ring].x != 0)
                mesh.indices.insert(mesh.indices.end(), {at(ring, side), at(ring, side + 1), at(ring + 1, side + 1)});
            if (outline[ring + 1].x != 0)
                mesh.indices.insert(mesh.indices.end(), {at(ring, side), at(ring + 1, side + 1), at(ring + 1, side)});
        }
    }
}

ShapeKit& ShapeKit::box(const Pose& pose, Color color) {
    // At 45 degrees this radius gives x and z of 0.5, so the box is 1 wide.
    const float corner = std::sqrt(0.5f);
    const bool wasSmooth = std::exchange(smooths, false);
    lathe(pose, color, 4, std::array<Vec2, 4>{{{0, -0.5f}, {corner, -0.5f}, {corner, 0.5f}, {0, 0.5f}}});
    return smooth(wasSmooth);
}

ShapeKit& ShapeKit::slab(const Pose& pose, Color color, float bevel) {
    // The size goes into the points instead of the matrix, so that the bevel keeps its width
    // however long or flat the slab.
    const Mat4 transform = Pose{pose.at, Vec3{1}, pose.turn}.matrix();
    const Vec3 half = pose.size / 2.f;
    const auto ring = [&](float y, float inset) {
        const float x = half.x - inset, z = half.z - inset, cut = bevel * 1.4f - inset * 0.6f;
        std::array<Vec3, 8> points{{{x - cut, y, z},
                                    {x, y, z - cut},
                                    {x, y, cut - z},
                                    {x - cut, y, -z},
                                    {cut - x, y, -z},
                                    {-x, y, cut - z},
                                    {-x, y, z - cut},
                                    {cut - x, y, z}}};
        for (Vec3& point : points)
            point = moved(transform, point);
        return points;
    };
    // The bevel begins no lower than half-way up. The lowest ring gets no face of its own, so a
    // slab is open from below.
    const std::array rings{ring(-half.y, 0), ring(half.y - std::min(bevel, half.y), 0), ring(half.y, bevel)};
    for (size_t level = 0; level < 2; ++level)
        for (size_t i = 0; i < 8; ++i)
            face({rings[level][i], rings[level][(i + 1) % 8], rings[level + 1][(i + 1) % 8], rings[level + 1][i]},
                 color);
    return face(rings[2], color);
}

ShapeKit& ShapeKit::ball(const Pose& pose, Color color, int sides, int rings) {
    rings = fewer(rings, 3);
    std::vector<Vec2> outline;
    for (int ring = 0; ring <= rings; ++ring) {
        const float angle = PI * float(ring) / float(rings);
        // Set to exactly 0 at both ends, since the sine of PI as a float isn't quite 0 and the
        // lathe knows a pole by a radius of 0.
        outline.emplace_back(ring % rings == 0 ? 0 : std::sin(angle) / 2, -std::cos(angle) / 2);
    }
    return lathe(pose, color, sides, outline);
}

ShapeKit& ShapeKit::dome(const Pose& pose, Color color, int sides) {
    return lathe(pose, color, sides, std::array<Vec2, 4>{{{0.5f, -0.5f}, {0.43f, 0}, {0.25f, 0.37f}, {0, 0.5f}}});
}

ShapeKit& ShapeKit::cylinder(const Pose& pose, Color color, int sides, float topScale) {
    const std::array<Vec2, 4> outline{{{0, -0.5f}, {0.5f, -0.5f}, {0.5f * topScale, 0.5f}, {0, 0.5f}}};
    // With a top scale of 0 the third point is already the tip, so the fourth is dropped.
    return lathe(pose, color, sides, std::span{outline}.first(topScale > 0 ? 4 : 3));
}

ShapeKit& ShapeKit::crystal(const Pose& pose, Color color, int sides) {
    return lathe(pose, color, sides, std::array<Vec2, 3>{{{0, -0.5f}, {0.5f, 0}, {0, 0.5f}}});
}

ShapeKit& ShapeKit::disc(const Pose& pose, Color centre, Color edge, int sides, float hole) {
    // Reduced here because `smoothLathe` takes the count as it is, and the recolouring below needs
    // the final one.
    sides = fewer(sides, 5);
    const size_t first = mesh.vertices.size();
    smoothLathe(pose.matrix(), edge, sides, std::array<Vec2, 2>{{{0.5f, 0}, {0.5f * hole, 0}}});
    // The outer ring was added first: with 10 sides and no hole there are 11 vertices, and just
    // the last, the middle, is recoloured.
    for (size_t inner = first + size_t(sides); inner < mesh.vertices.size(); ++inner)
        mesh.vertices[inner].color = Pixel::from(centre);
    return *this;
}

} // namespace qorva
