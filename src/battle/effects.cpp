/*
 * Draws short-lived battle effects and builds the bars that float over units. Sparks share one
 * emitter: `sparks` stores the place and colour in `latest`, which `makeSpark` reads for each
 * particle, so it must be set before emitting. Rings and fireballs each run as a `Swell` routine
 * with an object of its own, destroyed when the routine ends.
 */
#include "battle/effects.h"

#include "art/battle_models.h"
#include "art/theme.h"
#include "engine/scene/tween.h"

namespace qorva {
namespace {

constexpr float GRAVITY = 14, SHOCKWAVE_HEIGHT = 0.06f, SHOCKWAVE_SECONDS = 0.35f;
constexpr float NUKE_SIZE = 10, NUKE_SECONDS = 2.1f;
constexpr Color FIRE = Color::hex(0xFF7A1A), FLASH = Color::hex(0xFFF3B0);

} // namespace

void Effects::onAttach() {
    emitter = &object().addChild("Sparks").add<ParticleEmitter>(sparkModel(), [this] { return makeSpark(); });
    emitter->acceleration = {0, -GRAVITY, 0};
}

ParticleEmitter::Particle Effects::makeSpark() {
    // A random turn about the vertical axis gives the direction over the ground; the upward speed
    // is added apart. At 4.5 up against a gravity of 14, a spark peaks about 0.7 above its start.
    const Vec3 outward = euler(0, scatter.range(0, 360), 0) * Vec3{0, 0, scatter.range(1, 2.8f)};
    return {latest.at, outward + Vec3{0, scatter.range(2, 4.5f), 0}, scatter.range(0.2f, 0.36f),
            scatter.range(0.35f, 0.55f), latest.color.lighter(scatter.range(0, 0.5f))};
}

void Effects::sparks(Vec3 at, Color color, int count) {
    latest = {at, color};
    emitter->emit(count);
}

void Effects::shockwave(Vec3 at, Color color, float size) {
    start(Swell(shockwaveModel(), {{at.x, SHOCKWAVE_HEIGHT, at.z}, color}, Vec3{size}, SHOCKWAVE_SECONDS));
}

void Effects::nuke(Vec3 at) {
    // The fireball is gone after 1.26 seconds, while the ring runs on to 2.1.
    start(Swell(fireballModel(), {at, Color{}}, Vec3{NUKE_SIZE}, NUKE_SECONDS * 0.6f));
    start(Swell(shockwaveModel(), {at + Vec3{0, SHOCKWAVE_HEIGHT, 0}, FLASH}, Vec3{NUKE_SIZE * 1.6f}, NUKE_SECONDS));
    sparks(at, FIRE, 24);
}

Routine Effects::Swell(MeshRef shape, Burst burst, Vec3 size, float duration) {
    Object& blast = object().addChild("Blast");
    blast.position = burst.at;
    auto& renderer = blast.add<MeshRenderer>(shape);
    renderer.order = 3;
    co_await tween(duration, [&](float t) {
        const float left = 1 - t;
        // Growth is fast at first and then slows: halfway through, the size is already 0.875 of
        // the full one. The colour keeps its full strength until 0.375 of the time has passed,
        // then fades to nothing.
        blast.scale = size * (1 - left * left * left);
        renderer.tint = burst.color.withAlpha(clamp01(1.6f * left));
    });
    blast.destroy();
}

FloatingBar FloatingBar::build(Object& parent, Vec3 at, Vec2 size, Color color) {
    constexpr float BORDER = 0.03f;
    Object& whole = parent.addChild("Bar");
    whole.position = at;
    whole.facesCamera = true;

    Object& back = whole.addChild("Back");
    back.position.x = -size.x / 2 - BORDER;
    back.scale = {size + 2 * BORDER, 1};
    back.add<MeshRenderer>(barModel(), theme::INK).order = MeshRenderer::OVERLAY;

    Object& room = whole.addChild("Room");
    room.position.x = -size.x / 2;
    // The size sits on this parent, so the fill's own x scale can be a plain share from 0 to 1.
    room.scale = {size, 1};
    auto& paint = room.addChild("Fill").add<MeshRenderer>(barModel(), color);
    paint.order = MeshRenderer::OVERLAY + 1;
    return {&whole, &paint.object(), &paint};
}

} // namespace qorva
