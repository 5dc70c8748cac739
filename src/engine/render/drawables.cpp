/*
 * Feeds a camera's draw list with meshes, labels and particles, and builds models and merged
 * meshes from the object tree. Drawables add themselves to the list only when they would show, and
 * particles are advanced in onUpdate, apart from drawing.
 */
#include "engine/render/drawables.h"

#include "engine/engine.h"

#include <glm/ext/matrix_transform.hpp>

namespace qorva {
namespace {

// An inactive child hides its whole subtree. The parent's own mesh is not added, so combineMeshes
// leaves out the root's.
void appendChildren(const Object& parent, MeshData& combined) {
    for (const auto& child : parent.children()) {
        if (!child->isActiveSelf())
            continue;
        if (const auto* renderer = child->get<MeshRenderer>(); renderer && renderer->mesh)
            combined.append(renderer->mesh->data, child->worldMatrix());
        appendChildren(*child, combined);
    }
}

} // namespace

void MeshRenderer::collect(DrawList& list, const Mat4& world) const {
    if (mesh && tint.a > 0)
        list.addMesh(mesh, world, tint, order);
}

WorldText::WorldText(std::string shown, const TextStyle& look) : style(look) { setText(std::move(shown)); }

// Layout happens only when the text changes; a new style alone leaves the old lines in place.
void WorldText::setText(std::string shown) {
    if (shown == source)
        return;
    source = std::move(shown);
    lines = layOutText(source, style, Vec2{UNLIMITED_ROOM});
}

void WorldText::collect(DrawList& list, const Mat4& world) const {
    if (!source.empty() && alpha > 0)
        list.addText(*this, world);
}

void ParticleEmitter::emit(int count) {
    for (int i = 0; i < count; ++i)
        particles.push_back(make());
}

void ParticleEmitter::onUpdate() {
    const float elapsed = deltaTime();
    for (Particle& particle : particles) {
        particle.age += elapsed;
        particle.velocity += acceleration * elapsed;
        particle.position += particle.velocity * elapsed;
    }
    // Removed before new ones are made, so the newcomers start at age 0 and collect sees no
    // particle past its lifetime.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // Carries the fraction over: 90 a second at 60 frames owes 1.5, so one is emitted, then two.
    owed += emissionRate * elapsed;
    emit(int(owed));
    owed -= std::floor(owed);
}

void ParticleEmitter::collect(DrawList& list, const Mat4& world) const {
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        // Grows from a fifth to nearly full size in the first tenth of its life, then shrinks to
        // nothing: 0.75 at half.
        const float size = particle.size * std::min(1.f, 0.2f + life * 8) * (1 - life * life);
        list.addMesh(mesh, glm::scale(glm::translate(world, particle.position), Vec3{size}), particle.color, 0);
    }
}

Object& addModel(Object& parent, std::string name, MeshRef mesh, Vec3 position) {
    Object& model = parent.addChild(std::move(name));
    model.position = position;
    model.add<MeshRenderer>(std::move(mesh));
    return model;
}

MeshRef combineMeshes(const Object& root) {
    MeshData combined;
    appendChildren(root, combined);
    return std::make_shared<Mesh>(std::move(combined));
}

} // namespace qorva
