#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/object.h"
#include "engine/text/text_layout.h"

namespace qorva {

class WorldText;

/// Collects what a camera is to draw.
class DrawList {
public:
    virtual ~DrawList() = default;
    virtual void addMesh(const MeshRef& mesh, const Mat4& transform, Color tint, int order) = 0;
    virtual void addText(const WorldText& text, const Mat4& transform) = 0;
};

/// Something that a camera sees.
class WorldDrawable : public Component {
public:
    virtual void collect(DrawList& list, const Mat4& world) const = 0;

private:
    void onAttach() final { object().drawables_.push_back(this); }
};

class MeshRenderer : public WorldDrawable {
public:
    explicit MeshRenderer(MeshRef shown, Color color = {}) : mesh(std::move(shown)), tint(color) {}
    void collect(DrawList& list, const Mat4& world) const override;

    /// From this order on, a mesh is drawn over everything else, like a health bar.
    static constexpr int OVERLAY = 100;

    MeshRef mesh;
    Color tint;
    /// What is translucent is drawn in this order, lowest first, and not by its distance.
    int order = 0;
};

/// A label at a point of the world, always upright and over the meshes. Its style's size is in hundredths of a
/// world unit.
class WorldText : public WorldDrawable {
public:
    static constexpr float UNITS_PER_SIZE = 0.01f;

    WorldText(std::string shown, const TextStyle& look);
    void collect(DrawList& list, const Mat4& world) const override;

    const std::string& text() const { return source; }
    void setText(std::string shown);
    const TextLayout& layout() const { return lines; }

    TextStyle style;
    float alpha = 1;

private:
    std::string source;
    TextLayout lines;
};

/// Copies of one mesh that fly about in the emitter's own space and shrink away.
class ParticleEmitter : public WorldDrawable {
public:
    struct Particle {
        Vec3 position{0}, velocity{0};
        float size = 1, lifetime = 1;
        Color color = {};
        float age = 0;
    };

    ParticleEmitter(MeshRef shape, std::function<Particle()> maker) : mesh(std::move(shape)), make(std::move(maker)) {}
    void collect(DrawList& list, const Mat4& world) const override;

    void emit(int count);
    void clear() { particles.clear(); }
    size_t count() const { return particles.size(); }

    /// Particles a second.
    float emissionRate = 0;
    Vec3 acceleration{0};

private:
    void onUpdate() override;

    MeshRef mesh;
    std::function<Particle()> make;
    std::vector<Particle> particles;
    float owed = 0;
};

/// Adds a child that shows `mesh`.
Object& addModel(Object& parent, std::string name, MeshRef mesh, Vec3 position = {0, 0, 0});

/// One mesh of all that the active objects under `root` show, in world space.
MeshRef combineMeshes(const Object& root);

} // namespace qorva
