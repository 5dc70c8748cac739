/*
 * Merges transformed geometry and measures a finished mesh once, so that drawing need not scan its
 * vertices.
 */
#include "engine/render/mesh.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace qorva {

void MeshData::append(const MeshData& other, const Mat4& transform) {
    // The inverse transpose keeps normals upright on their surface under uneven scaling.
    const glm::mat3 turn = glm::inverseTranspose(glm::mat3{transform});
    // A mirroring transform would turn triangles inside out, so two of their corners are swapped
    // below.
    const bool mirrored = glm::determinant(turn) < 0;
    const auto first = uint32_t(vertices.size());
    for (const Vertex& vertex : other.vertices) {
        // Zero marks an unlit surface and cannot be normalised, so it is passed through.
        const Vec3 normal = vertex.normal == Vec3{0} ? Vec3{0} : glm::normalize(turn * vertex.normal);
        vertices.push_back({transform * glm::vec4{vertex.position, 1}, normal, vertex.color});
    }
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3)
        for (const size_t corner : {i, mirrored ? i + 2 : i + 1, mirrored ? i + 1 : i + 2})
            indices.push_back(first + other.indices[corner]);
}

Mesh::Mesh(MeshData geometry) : data(std::move(geometry)) {
    for (const Vertex& vertex : data.vertices) {
        radius = std::max(radius, glm::length(vertex.position));
        translucent |= vertex.color.a < 255;
    }
}

} // namespace qorva
