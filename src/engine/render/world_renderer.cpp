/*
 * Walks a camera's stage, sorts the meshes it finds into batches, and draws them over a sky into
 * an offscreen target, which a last pass smooths into the window or a texture. Objects hand their
 * meshes and texts back through addMesh and addText, which read the camera values that render
 * stores beforehand. Texts are not drawn here but left as labels until the next render clears
 * them. Geometry stays uploaded between frames, and endFrame drops what nobody else holds.
 */
#include "engine/render/world_renderer.h"

#include <glm/gtc/matrix_access.hpp>

namespace qorva {
namespace {

/// Where a model with a plainer version switches to it, in pixels across on screen.
constexpr float DISTANT_BELOW = 80;
/// Crowds of small meshes are moved into place here and drawn as one: the software renderer pays for every instance.
constexpr size_t MERGED_FROM_INSTANCES = 16, MERGED_UP_TO_VERTICES = 64;
/// Hands what is queued to the rasterizer so far, so that a software one starts on it while the rest is prepared.
constexpr size_t FLUSH_AFTER_TRIANGLES = 10'000;

// The columns of the matrix are the transformed axes, so a scale of (1, 3, 2) gives 3. Using the
// longest keeps a bounding sphere large enough under uneven scaling.
float largestScale(const Mat4& m) {
    return std::sqrt(std::max({glm::dot(m[0], m[0]), glm::dot(m[1], m[1]), glm::dot(m[2], m[2])}));
}

void setUniform(const gl::Program& program, const char* name, Vec3 value) {
    glUniform3f(program.uniform(name), value.x, value.y, value.z);
}

// Colour is premultiplied by alpha: white at alpha 0.5 is sent as (0.5, 0.5, 0.5, 0.5).
void setUniform(const gl::Program& program, const char* name, Color c) {
    glUniform4f(program.uniform(name), c.r * c.a, c.g * c.a, c.b * c.a, c.a);
}

// Multiplies two bytes as fractions of 255, rounding to the nearest: 255 times 255 stays 255, and
// 128 times 128 gives 16511 / 255 = 64.
uint8_t times(uint8_t a, uint8_t b) { return uint8_t((a * b + 127) / 255); }

void pointAtVertices() {
    gl::attribute(0, 3, false, sizeof(Vertex), offsetof(Vertex, position));
    gl::attribute(1, 3, false, sizeof(Vertex), offsetof(Vertex, normal));
    gl::attribute(2, 4, true, sizeof(Vertex), offsetof(Vertex, color));
}

} // namespace

void WorldRenderer::pointAtInstances(GLuint buffer) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint slot = 0; slot < 4; ++slot) {
        // Slots 0 to 2 are the matrix rows; slot 3 is the tint, which must lie directly behind
        // them at byte 48. The divisor of 1 below moves on once per instance instead of once per
        // vertex.
        gl::attribute(3 + slot, 4, slot == 3, sizeof(Instance), slot * sizeof(glm::vec4));
        glVertexAttribDivisor(3 + slot, 1);
    }
}

WorldRenderer::WorldRenderer() {
    // The vertex array remembers its index buffer, which is why drawMerged can fill
    // GL_ELEMENT_ARRAY_BUFFER after binding just the array. The vertices are already in place when
    // they are drawn, so the per-instance slots read a single identity placement with a white
    // tint.
    glBindVertexArray(merged.vertexArray);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, merged.indices);
    glBindBuffer(GL_ARRAY_BUFFER, merged.vertices);
    pointAtVertices();
    const Instance asItIs{{glm::vec4{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}, Pixel::from({1, 1, 1})};
    glBindBuffer(GL_ARRAY_BUFFER, merged.placement);
    glBufferData(GL_ARRAY_BUFFER, sizeof(Instance), &asItIs, GL_STATIC_DRAW);
    pointAtInstances(merged.placement);

    meshProgram.use();
    setUniform(meshProgram, "toSun", lighting::TO_SUN);
    setUniform(meshProgram, "sunLight", lighting::SUN);
    setUniform(meshProgram, "skyLight", lighting::SKY);
    setUniform(meshProgram, "groundLight", lighting::GROUND);
}

// Batches keep pointers to the returned entry, which works because a std::map does not move its
// entries when others are added. The entry's own MeshRef keeps the mesh alive, so its address, the
// key, cannot be reused by another mesh meanwhile.
const WorldRenderer::Uploaded& WorldRenderer::upload(const MeshRef& mesh) {
    if (const auto known = uploaded.find(mesh.get()); known != uploaded.end())
        return known->second;
    Uploaded& entry = uploaded.emplace(mesh.get(), Uploaded{mesh}).first->second;
    entry.serial = ++meshesUploaded;
    const MeshData& data = mesh->data;

    glBindVertexArray(entry.vertexArray);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(Vertex)), data.vertices.data(),
                 GL_STATIC_DRAW);
    pointAtVertices();
    pointAtInstances(instanceBuffer);
    return entry;
}

void WorldRenderer::endFrame() {
    // A count of 1 means that this map holds the last reference. Batches still point into the map
    // until the next render clears them, so this must not run between collecting and drawing.
    std::erase_if(uploaded, [](const auto& entry) { return entry.second.mesh.use_count() == 1; });
}

void WorldRenderer::resize(Target& target, glm::ivec2 size, bool withDepth) {
    if (target.size == size)
        return;
    // Size changes replace the whole target instead of reallocating its texture. The new
    // framebuffer stays bound afterwards, so callers bind the one they want after resizing.
    target = {size};
    target.texture = gl::makeTexture(size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    if (withDepth) {
        glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    }
}

void WorldRenderer::collect(const Object& object, const Mat4& parent) {
    if (!object.isActiveSelf())
        return;
    Mat4 world = parent * object.localMatrix();
    // Turns the object's axes to the camera's but keeps their lengths, and so its scale; the
    // position column is untouched. Children inherit the turned matrix.
    if (object.facesCamera)
        for (int axis = 0; axis < 3; ++axis)
            world[axis] = cameraMatrix[axis] * glm::length(world[axis]);
    for (const WorldDrawable* drawable : object.drawables())
        drawable->collect(*this, world);
    for (const auto& child : object.children())
        collect(*child, world);
}

void WorldRenderer::addMesh(const MeshRef& mesh, const Mat4& transform, Color tint, int order) {
    const float radius = mesh->radius * largestScale(transform);
    // The planes have unit normals, so the product is a signed distance, positive inside. With
    // radius 2, a centre 1 outside is kept and one 3 outside is dropped. Nothing is tested against
    // the near or far plane.
    for (const glm::vec4& plane : sidePlanes)
        if (glm::dot(plane, transform[3]) < -radius)
            return;
    // Compared without dividing by the distance, which is negative for a model that reaches behind the camera.
    const float away = glm::dot(glm::row(viewProjection, 3), transform[3]);
    // With radius 1 and 500 pixels per unit, 1000 < 80 * away holds from beyond 12.5 units. A
    // negative distance makes the test false, which keeps the detailed mesh.
    const bool small = mesh->distant && 2 * radius * pixelsPerUnitAway < DISTANT_BELOW * away;
    const Uploaded& geometry = upload(small ? mesh->distant : mesh);
    // The map's key order is the drawing order: opaque batches first, so that their depth is there
    // to hide blended ones, then blended ones by order. Opaque meshes get order 0 whatever they
    // asked for, which lets them share a batch.
    const bool blended = mesh->translucent || tint.a < 1 || order >= MeshRenderer::OVERLAY;
    Batch& batch = batches[{blended, blended ? order : 0, geometry.serial}];
    batch.mesh = &geometry;
    batch.instances.push_back(
        {{glm::row(transform, 0), glm::row(transform, 1), glm::row(transform, 2)}, Pixel::from(tint)});
}

void WorldRenderer::addText(const WorldText& text, const Mat4& transform) {
    const glm::vec4 clip = viewProjection * transform[3];
    // Halved because clip space is 2 high while labels use fractions of the view: scale 1, focal
    // length 2 and a distance of 10 give 0.1. Texts behind the camera or almost at it are dropped
    // by the test on clip.w below.
    const float height = largestScale(transform) * focalLength / clip.w / 2;
    if (clip.w > 0.1f && height > 0.001f)
        seenLabels.push_back({&text, Vec2{clip} / clip.w * 0.5f + 0.5f, height});
}

void WorldRenderer::drawSky(const Camera& camera) {
    skyProgram.use();
    setUniform(skyProgram, "top", camera.skyTop);
    setUniform(skyProgram, "bottom", camera.skyBottom);
    // No attribute arrays are set up here, but a core profile context still needs a vertex array
    // bound to draw.
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void WorldRenderer::drawBatch(const BatchKey& key, const Batch& batch) {
    (key.blended ? glEnable : glDisable)(GL_BLEND);
    (key.order >= MeshRenderer::OVERLAY ? glDisable : glEnable)(GL_DEPTH_TEST);
    // Blended surfaces are tested against depth but do not write it, or they would hide other
    // blended ones drawn later behind them.
    glDepthMask(!key.blended);
    const MeshData& data = batch.mesh->mesh->data;
    if (batch.instances.size() >= MERGED_FROM_INSTANCES && data.vertices.size() <= MERGED_UP_TO_VERTICES) {
        drawMerged(batch);
        return;
    }
    glBindVertexArray(batch.mesh->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch.instances.size() * sizeof(Instance)), batch.instances.data(),
                 GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(data.indices.size()), GL_UNSIGNED_INT, nullptr,
                            GLsizei(batch.instances.size()));
}

// Does on the CPU what the vertex shader does with an instance's placement and tint.
void WorldRenderer::drawMerged(const Batch& batch) {
    const MeshData& data = batch.mesh->mesh->data;
    merged.moved.clear();
    merged.order.clear();
    for (const Instance& instance : batch.instances) {
        const auto first = uint32_t(merged.moved.size());
        // A w of 1 applies the translation in the rows' last column; normals pass 0 and are not
        // shifted.
        const auto place = [&](Vec3 point, float w) {
            const glm::vec4 p{point, w};
            return Vec3{glm::dot(instance.rows[0], p), glm::dot(instance.rows[1], p), glm::dot(instance.rows[2], p)};
        };
        for (const Vertex& vertex : data.vertices) {
            const Pixel c = vertex.color, t = instance.tint;
            merged.moved.push_back({place(vertex.position, 1),
                                    place(vertex.normal, 0),
                                    {times(c.r, t.r), times(c.g, t.g), times(c.b, t.b), times(c.a, t.a)}});
        }
        // Indices count from the instance's own first vertex: for a mesh of 4 vertices, index 2 of
        // the third instance becomes 8 + 2 = 10.
        for (const uint32_t index : data.indices)
            merged.order.push_back(first + index);
    }
    glBindVertexArray(merged.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, merged.vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(merged.moved.size() * sizeof(Vertex)), merged.moved.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(merged.order.size() * sizeof(uint32_t)), merged.order.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(merged.order.size()), GL_UNSIGNED_INT, nullptr);
}

void WorldRenderer::render(const Camera& camera, Target& target, int& drawCalls) {
    const float aspect = float(target.size.x) / float(target.size.y);
    viewProjection = camera.viewProjection(aspect);
    cameraMatrix = camera.object().worldMatrix();
    focalLength = 1 / camera.halfHeightSlope(aspect);
    pixelsPerUnitAway = focalLength * float(target.size.y) / 2;
    // Sides 0 to 3 are right, left, top and bottom, from the clip conditions w - x, w + x, w - y
    // and w + y being at least 0. Dividing by the normal's length turns the results into world
    // distances for addMesh.
    for (size_t side = 0; side < sidePlanes.size(); ++side) {
        const glm::vec4 plane =
            glm::row(viewProjection, 3) + glm::row(viewProjection, int(side / 2)) * (side % 2 ? 1.f : -1.f);
        sidePlanes[side] = plane / glm::length(Vec3{plane});
    }
    batches.clear();
    seenLabels.clear();
    // The stage's parents contribute their placement but not their active state, since collect
    // looks at isActiveSelf from the stage downwards.
    if (const Object* stage = camera.stage.get())
        collect(*stage, stage->parent() ? stage->parent()->worldMatrix() : Mat4{1});

    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.size.x, target.size.y);
    for (const GLenum feature : {GL_SCISSOR_TEST, GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE})
        glDisable(feature);
    // Clearing obeys the depth mask, which a blended batch of the previous render may have left
    // off. Colour is not cleared, because the sky is painted over it; with the depth test off it
    // writes no depth, so meshes are not hidden by it.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    drawSky(camera);

    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    meshProgram.use();
    glUniformMatrix4fv(meshProgram.uniform("viewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    size_t unflushed = 0;
    for (const auto& [key, batch] : batches) {
        drawBatch(key, batch);
        // Counts triangles times instances: a mesh of 300 indices drawn 100 times reaches 10,000
        // and flushes.
        unflushed += batch.mesh->mesh->data.indices.size() / 3 * batch.instances.size();
        if (unflushed >= FLUSH_AFTER_TRIANGLES) {
            glFlush();
            unflushed = 0;
        }
    }
    // One call for the sky and one per batch, whether it was instanced or merged.
    drawCalls += 1 + int(batches.size());
}

// Smoothing the edges afterwards costs the software renderer one pass over the picture, where resolving a
// multisampled one costs more than the world's own drawing.
void WorldRenderer::smoothInto(const Target& drawn, glm::ivec2 corner, int& drawCalls) {
    // Draws into whichever framebuffer the caller has bound, without blending, so the old contents
    // are replaced.
    glViewport(corner.x, corner.y, drawn.size.x, drawn.size.y);
    for (const GLenum feature : {GL_SCISSOR_TEST, GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE})
        glDisable(feature);
    smoothProgram.use();
    glUniform2f(smoothProgram.uniform("corner"), float(corner.x), float(corner.y));
    glBindTexture(GL_TEXTURE_2D, drawn.texture);
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++drawCalls;
}

// The returned texture belongs to this renderer and is reused by the next call, so it has to be
// drawn before another panel is rendered.
GLuint WorldRenderer::renderToTexture(const Camera& camera, glm::ivec2 size, int& drawCalls) {
    resize(panelTarget, size, true);
    resize(smoothedPanel, size, false);
    render(camera, panelTarget, drawCalls);
    glBindFramebuffer(GL_FRAMEBUFFER, smoothedPanel.framebuffer);
    smoothInto(panelTarget, {0, 0}, drawCalls);
    return smoothedPanel.texture;
}

void WorldRenderer::renderToWindow(const Camera& camera, const Rect& viewport, int& drawCalls) {
    // The window has a target of its own, so panels of another size do not force it to be rebuilt.
    resize(windowTarget, viewport.size(), true);
    render(camera, windowTarget, drawCalls);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    smoothInto(windowTarget, viewport.min, drawCalls);
}

} // namespace qorva
