#pragma once

#include "engine/random.h"
#include "engine/render/drawables.h"

namespace qorva {

/// Sparks, shock waves and blasts. None of it changes how a battle goes.
class Effects : public Component {
public:
    void sparks(Vec3 at, Color color, int count);
    /// A ring that races out over the ground to `size` cells across.
    void shockwave(Vec3 at, Color color, float size);
    void nuke(Vec3 at);

private:
    struct Burst {
        Vec3 at{0};
        Color color;
    };

    void onAttach() override;
    ParticleEmitter::Particle makeSpark();
    Routine Swell(MeshRef shape, Burst burst, Vec3 size, float duration);

    ParticleEmitter* emitter = nullptr;
    Burst latest;
    Random scatter{1};
};

/// A bar that floats over a unit and always faces the viewer.
struct FloatingBar {
    Object* whole = nullptr;
    /// Its x scale is the share that is full.
    Object* fill = nullptr;
    MeshRenderer* paint = nullptr;

    static FloatingBar build(Object& parent, Vec3 at, Vec2 size, Color color);
    void show(float share) const { fill->scale.x = share > 0 ? std::min(share, 1.f) : 0; }
};

} // namespace qorva
