#pragma once

#include "engine/render/bitmap.h"

#include <memory>
#include <vector>

namespace qorva {

struct Vertex {
    Vec3 position{0};
    /// Zero for a surface that glows in its own colour, unlit.
    Vec3 normal{0};
    Pixel color;
};

/// Triangles face the side that the cross product of their first two edges points to.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    /// Adds another mesh's triangles, moved by `transform`.
    void append(const MeshData& other, const Mat4& transform);
};

class Mesh;
using MeshRef = std::shared_ptr<const Mesh>;

/// Finished geometry. Objects that share one are drawn together.
class Mesh {
public:
    explicit Mesh(MeshData geometry);

    const MeshData data;
    /// Of the sphere about the origin that holds it.
    float radius = 0;
    bool translucent = false;
    /// A plainer version with fewer triangles, drawn in its place where it looks small.
    MeshRef distant;
};

/// The one sun and the sky light, as a factor on a surface's colour.
namespace lighting {
inline constexpr Vec3 TO_SUN{-0.42f, 0.80f, -0.43f};
inline constexpr Vec3 SUN{0.44f, 0.41f, 0.33f}, SKY{0.66f, 0.69f, 0.76f}, GROUND{0.50f, 0.50f, 0.60f};

inline Vec3 at(Vec3 normal) {
    return blend(GROUND, SKY, normal.y * 0.5f + 0.5f) + SUN * std::max(0.f, glm::dot(normal, TO_SUN));
}
} // namespace lighting

} // namespace qorva
