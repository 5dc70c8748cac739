/*
 * Models the enemies out of simple shapes and serves them by kind, as meshes and as portraits.
 * Each creature has a function that returns an unbuilt kit, with the face towards +z and the feet
 * near y = 0. `withDistantVersion` runs that function twice, at full detail and with fewer sides,
 * and pairs the two meshes. The kit's smooth and glowing switches stay as they were last set, so
 * the order in which parts are added decides how they are shaded. Meshes and portraits are kept
 * once they are made.
 */
#include "art/models.h"
#include "art/shape_kit.h"

namespace qorva {
namespace {

constexpr Color BRIGHT{1, 1, 1}, DARK = Color::hex(0x1B1830), BONE = Color::hex(0xFFF3D6);
constexpr Color FLAME = Color::hex(0xFF7A1A), SPARK = Color::hex(0xFFE04A);
constexpr std::array SIDES{-1.f, 1.f};
// Pitches that lay a shape's height along z: 90 points its top forward and -90 backward. The y of
// its size then becomes a length from front to back, such as the 0.9 of the body in `buzz`.
constexpr Vec3 AHEAD{90, 0, 0}, BACKWARD{-90, 0, 0};

Vec3 onSide(Vec3 point, float side) { return {point.x * side, point.y, point.z}; }

/// A pair, the right one at `at`. They look a little upward, where the battle's camera is.
void eyes(ShapeKit& kit, Vec3 at, float size, Color ball = BRIGHT, Color pupil = DARK) {
    // Glowing ends up off whatever it was before the call. The models add their eyes last, so
    // nothing after them depends on it.
    kit.glowing(true);
    for (const float side : SIDES) {
        kit.ball({onSide(at, side), Vec3{size}}, ball, 7, 4);
        // The offset is 0.49 of the eye's size, and the ball's radius is 0.5, so the pupil lies at
        // the surface. A pitch of 90 would face straight ahead; 72 tips it up by 18 degrees. The
        // offset is mirrored along with the eye, which turns both pupils slightly inward.
        kit.disc({onSide(at + Vec3{-0.03f, 0.17f, 0.46f} * size, side), Vec3{size * 0.52f}, {72, 0, 0}}, pupil, pupil,
                 7);
    }
    kit.glowing(false);
}

// The roll takes the sign of the side, so both brows slope down towards the nose.
void frown(ShapeKit& kit, Vec3 at, float size, Color color = DARK) {
    for (const float side : SIDES)
        kit.box({onSide(at, side), Vec3{1.15f, 0.26f, 0.5f} * size, {0, 0, 24 * side}}, color);
}

/// A cone that stands out from `centre` in the direction given by pitch (0 is up) and heading.
void thorn(ShapeKit& kit, Vec3 centre, float reach, Vec2 direction, Vec2 size, Color color) {
    // The base is moved out from `centre` along the same direction in which the thorn points, so
    // the tip ends at `reach` plus the length. The sting in `buzz` starts 0.42 behind the centre,
    // just inside the body's half length of 0.45, and ends at 0.66. With a reach of 0 the base is
    // at `centre` itself.
    const Vec3 at = centre + euler(direction.x, direction.y, 0) * Vec3{0, reach, 0};
    kit.lathe({at, {size.x, size.y, size.x}, {direction, 0}}, color, 4, std::array<Vec2, 2>{{{0.5f, 0}, {0, 1}}});
}

ShapeKit buzz() {
    constexpr Color HONEY = Color::hex(0xFFC21A);
    ShapeKit kit;
    // The thorns go in before smoothing is switched on, so they keep their hard facets.
    thorn(kit, {0, 0.45f, 0}, 0.42f, {-90, 0}, {0.2f, 0.24f}, DARK);
    for (const float side : SIDES)
        thorn(kit, {0, 0.5f, 0.2f}, 0.26f, {26, 55 * side}, {0.07f, 0.26f}, DARK);
    kit.smooth(true).ball({{0, 0.45f, 0}, {0.72f, 0.9f, 0.68f}, AHEAD}, HONEY, 8, 6);
    // The front edge of the wider stripe has a radius of 0.51 * 0.74 = 0.377, just outside the
    // body's largest radius of 0.36. If it were any narrower it would sink into the body.
    for (const auto& [z, width] : {std::pair{0.02f, 0.74f}, std::pair{-0.23f, 0.65f}})
        kit.lathe({{0, 0.45f, z}, {width, 0.12f, width * 0.95f}, AHEAD}, DARK, 8,
                  std::array<Vec2, 2>{{{0.48f, -0.5f}, {0.51f, 0.5f}}});
    for (const float side : SIDES)
        kit.ball({{0.36f * side, 0.84f, -0.1f}, {0.52f, 0.06f, 0.3f}, {0, 20 * side, 30 * side}}, Color::hex(0xE4F7FF),
                 7, 2);
    eyes(kit, {0.15f, 0.56f, 0.35f}, 0.26f);
    return kit;
}

ShapeKit gloom() {
    constexpr Color DUSK = Color::hex(0x8A55E8);
    ShapeKit kit;
    for (const float side : SIDES) {
        kit.crystal({{0.46f * side, 0.58f, -0.14f}, {0.8f, 0.12f, 0.62f}, {-25, 28 * side, 20 * side}},
                    DUSK.darker(0.35f), 5);
        thorn(kit, {0, 0.5f, 0}, 0.24f, {28, 90 * side}, {0.26f, 0.32f}, DUSK);
        // A pitch of 180 turns the thorn upside down, so the fang hangs from 0.38 down to 0.24.
        thorn(kit, {0.08f * side, 0.38f, 0.27f}, 0, {180, 0}, {0.09f, 0.14f}, BRIGHT);
    }
    kit.smooth(true).ball({{0, 0.48f, 0}, {0.66f, 0.62f, 0.66f}}, DUSK);
    eyes(kit, {0.14f, 0.56f, 0.25f}, 0.24f, SPARK.lighter(0.4f));
    return kit;
}

ShapeKit shelly() {
    constexpr Color SKIN = Color::hex(0xF7DC8A), SHELL = Color::hex(0x0FA3A0);
    ShapeKit kit;
    kit.dome({{0, 0.42f, -0.1f}, {0.9f, 0.48f, 0.92f}}, SHELL, 7);
    kit.cylinder({{0, 0.17f, -0.1f}, {0.98f, 0.1f, 1}}, SHELL.lighter(0.6f), 7);
    kit.cylinder({{0, 0.65f, -0.1f}, {0.38f, 0.08f, 0.38f}}, SHELL.lighter(0.45f), 7, 0.8f);
    kit.smooth(true).ball({{0, 0.36f, 0.42f}, {0.46f, 0.42f, 0.44f}}, SKIN, 7, 4);
    for (const float side : SIDES)
        for (const float z : {0.2f, -0.4f})
            kit.dome({{0.38f * side, 0.08f, z}, {0.28f, 0.16f, 0.28f}}, SKIN, 5);
    eyes(kit, {0.12f, 0.49f, 0.54f}, 0.21f);
    return kit;
}

// The body shared by `boo` and `spook`, without eyes. It comes back with smoothing still on, which
// matters to whoever adds more to it.
ShapeKit ghost(Color sheet) {
    ShapeKit kit;
    kit.smooth(true).lathe(
        {}, sheet, 9,
        std::array<Vec2, 6>{
            {{0.42f, 0.16f}, {0.38f, 0.35f}, {0.38f, 0.62f}, {0.32f, 0.8f}, {0.18f, 0.93f}, {0, 0.97f}}});
    // Seven balls in a circle make the wavy hem. They reach out to 0.29 + 0.15 = 0.44, a little
    // past the sheet's lower edge at 0.42, and so cover it.
    for (int i = 0; i < 7; ++i)
        kit.ball({euler(0, 360.f / 7 * float(i), 0) * Vec3{0, 0.17f, 0.29f}, Vec3{0.3f}}, sheet, 5, 3);
    for (const float side : SIDES)
        kit.ball({{0.42f * side, 0.52f, 0.12f}, {0.32f, 0.16f, 0.18f}, {0, -30 * side, 30 * side}}, sheet, 4, 3);
    // Pitched forward, the disc has its z size as its height. At z = 0.39 the mouth is 0.01 in
    // front of the sheet, whose radius here is 0.38; further back it would vanish inside.
    kit.disc({{0, 0.44f, 0.39f}, {0.16f, 1, 0.19f}, AHEAD}, DARK, DARK, 7);
    return kit;
}

ShapeKit boo() {
    ShapeKit kit = ghost(BRIGHT);
    eyes(kit, {0.14f, 0.69f, 0.28f}, 0.22f, Color::hex(0x2B3570), Color::hex(0x9FE2FF));
    return kit;
}

ShapeKit slither() {
    constexpr Color PINK = Color::hex(0xFF6FAE);
    ShapeKit kit;
    kit.box({{0, 0.36f, 0.56f}, {0.07f, 0.03f, 0.22f}}, Color::hex(0xE0203A));
    kit.smooth(true).ball({{0, 0.44f, 0.24f}, {0.56f, 0.5f, 0.56f}}, PINK);
    // The tail's balls shrink and swing from side to side. Each centre is about one radius above
    // the ground (0.22 for a radius of 0.23), so a ball that changes size needs a new height as
    // well.
    kit.ball({{0.1f, 0.22f, -0.02f}, Vec3{0.46f}}, PINK.lighter(0.4f), 7, 4);
    kit.ball({{-0.08f, 0.18f, -0.28f}, Vec3{0.38f}}, PINK, 7, 4);
    kit.ball({{0.08f, 0.14f, -0.5f}, Vec3{0.27f}}, PINK.lighter(0.4f), 6, 3);
    eyes(kit, {0.13f, 0.62f, 0.38f}, 0.24f);
    return kit;
}

ShapeKit havoc() {
    constexpr Color HIDE = Color::hex(0xE03A3A);
    ShapeKit kit;
    // Horns, tusks, mouth and brows come before `smooth(true)` to stay angular. That is why the
    // sides are looped over again for the hands and feet.
    for (const float side : SIDES) {
        thorn(kit, {0, 0.55f, 0}, 0.32f, {42, 90 * side}, {0.24f, 0.4f}, BONE);
        thorn(kit, {0.14f * side, 0.3f, 0.39f}, 0, {12, 0}, {0.12f, 0.17f}, BONE);
    }
    kit.box({{0, 0.31f, 0.35f}, {0.4f, 0.08f, 0.1f}}, DARK);
    frown(kit, {0.15f, 0.72f, 0.35f}, 0.22f);
    kit.smooth(true).ball({{0, 0.48f, 0}, {0.86f, 0.82f, 0.8f}}, HIDE, 9, 5);
    for (const float side : SIDES) {
        kit.ball({{0.46f * side, 0.3f, 0.14f}, Vec3{0.27f}}, HIDE.darker(0.2f), 6, 3);
        kit.dome({{0.2f * side, 0.07f, 0.08f}, {0.28f, 0.14f, 0.36f}}, DARK, 5);
    }
    eyes(kit, {0.15f, 0.6f, 0.32f}, 0.22f);
    return kit;
}

ShapeKit spook() {
    constexpr Color HAT = Color::hex(0x4B2C8F);
    ShapeKit kit = ghost(Color::hex(0x8DF5D8));
    // Smoothing has to be switched off here, as `ghost` leaves it on. The hat's profile starts at
    // radius 0, which closes the brim from below.
    kit.smooth(false).lathe({{0, 0.86f, -0.06f}, Vec3{1}, {-16, 0, 8}}, HAT, 7,
                            std::array<Vec2, 4>{{{0, 0}, {0.4f, 0}, {0.2f, 0.07f}, {0, 0.42f}}});
    eyes(kit, {0.14f, 0.68f, 0.29f}, 0.22f, DARK, Color::hex(0xFF5BD0));
    return kit;
}

ShapeKit blast() {
    constexpr Color CASING = Color::hex(0x3D4566);
    ShapeKit kit;
    kit.cylinder({{0, 0.88f, -0.06f}, {0.28f, 0.14f, 0.28f}, {-10, 0, 0}}, Color::hex(0xC3CCDD), 6);
    kit.box({{0.03f, 1, -0.1f}, {0.05f, 0.18f, 0.05f}, {-20, 0, -20}}, BONE);
    frown(kit, {0.15f, 0.7f, 0.36f}, 0.22f, FLAME);
    kit.smooth(true).ball({{0, 0.46f, 0}, Vec3{0.86f}}, CASING, 10, 6);
    for (const float side : SIDES)
        kit.dome({{0.22f * side, 0.07f, 0.14f}, {0.28f, 0.14f, 0.38f}}, FLAME, 5);
    kit.glowing(true)
        .crystal({{0.07f, 1.12f, -0.14f}, Vec3{0.24f}}, FLAME)
        .crystal({{0.07f, 1.12f, -0.14f}, Vec3{0.22f}, {45, 45, 0}}, SPARK);
    eyes(kit, {0.15f, 0.57f, 0.34f}, 0.23f);
    return kit;
}

ShapeKit nitro() {
    constexpr Color PAINT = Color::hex(0x2C8CFF);
    const Pose hull{{0, 0.44f, 0}, Vec3{1}, AHEAD};
    ShapeKit kit;
    // One fin on top and two low at the sides. The same roll moves the fin round the hull and
    // turns it, so it always stands straight out.
    for (const float roll : {0.f, 115.f, -115.f})
        kit.crystal({hull.at + euler(0, 0, roll) * Vec3{0, 0.32f, -0.26f}, {0.1f, 0.46f, 0.46f}, {0, 0, roll}}, BRIGHT);
    kit.smooth(true).lathe(
        hull, PAINT, 8,
        std::array<Vec2, 5>{{{0, -0.38f}, {0.22f, -0.38f}, {0.32f, -0.1f}, {0.31f, 0.15f}, {0.22f, 0.36f}}});
    // The nose starts at the radius and height where the hull ends, (0.22, 0.36), and has as many
    // sides. Both must change together or a step appears between them.
    kit.lathe(hull, Color::hex(0xFF4A3D), 8, std::array<Vec2, 3>{{{0.22f, 0.36f}, {0.13f, 0.49f}, {0, 0.58f}}});
    kit.glowing(true).cone({{0, 0.44f, -0.58f}, {0.36f, 0.42f, 0.36f}, BACKWARD}, FLAME.lighter(0.15f));
    eyes(kit, {0.14f, 0.68f, 0.22f}, 0.24f);
    return kit;
}

ShapeKit reaper() {
    constexpr Color CLOAK = Color::hex(0x3A2A66);
    ShapeKit kit;
    kit.lathe({}, CLOAK, 7,
              std::array<Vec2, 6>{
                  {{0.46f, 0.04f}, {0.27f, 0.48f}, {0.35f, 0.62f}, {0.33f, 0.82f}, {0.16f, 0.98f}, {0, 1.1f}}});
    kit.box({{0.48f, 0.56f, 0.14f}, {0.05f, 1.1f, 0.05f}}, Color::hex(0x9A6434));
    // The roll of 98 lays the long crystal almost level across the top of the staff, as a blade.
    kit.crystal({{0.24f, 1.1f, 0.2f}, {0.2f, 0.72f, 0.06f}, {0, 0, 98}}, Color::hex(0xE6F0FF));
    kit.smooth(true).ball({{0, 0.7f, 0.19f}, {0.48f, 0.44f, 0.38f}}, BONE, 7, 4);
    kit.ball({{0.44f, 0.48f, 0.15f}, Vec3{0.16f}}, BONE, 5, 3);
    eyes(kit, {0.1f, 0.75f, 0.32f}, 0.16f, DARK, Color::hex(0xFF3B3B));
    return kit;
}

ShapeKit magma() {
    constexpr Color CRUST = Color::hex(0x57352F);
    ShapeKit kit;
    kit.ball({{0, 0.46f, 0}, {0.94f, 0.88f, 0.88f}}, CRUST, 6, 4);
    for (const float side : SIDES)
        kit.ball({{0.52f * side, 0.26f, 0.12f}, Vec3{0.36f}, {20, 30, 0}}, CRUST.lighter(0.08f), 5, 3);
    frown(kit, {0.16f, 0.72f, 0.33f}, 0.24f, CRUST.darker(0.4f));
    // The lava is a smaller ball inside the crust, turned by 30 degrees, half of one of its six
    // sides. Its corners, about 0.43 out, break through the middle of the crust's flat sides,
    // which are only 0.47 * cos 30° = 0.41 out. Without the turn it would be hidden.
    kit.glowing(true).ball({{0, 0.46f, 0}, {0.86f, 0.84f, 0.82f}, {0, 30, 0}}, FLAME, 6, 4);
    kit.box({{0, 0.34f, 0.35f}, {0.34f, 0.09f, 0.08f}}, SPARK);
    thorn(kit, {0, 0.5f, -0.05f}, 0.3f, {-8, 0}, {0.34f, 0.42f}, SPARK);
    for (const float heading : {80.f, 180.f, 280.f})
        thorn(kit, {0, 0.5f, -0.05f}, 0.3f, {28, heading}, {0.28f, 0.3f}, FLAME);
    eyes(kit, {0.16f, 0.6f, 0.31f}, 0.2f, SPARK);
    return kit;
}

ShapeKit spikeBoss() {
    constexpr Color BODY = Color::hex(0x2F9E58);
    constexpr Vec3 CENTRE{0, 0.44f, 0};
    ShapeKit kit;
    thorn(kit, CENTRE, 0.33f, {0, 0}, {0.2f, 0.3f}, BONE);
    // Counting starts at 1 to leave out heading 0, where the face is. Five headings with two
    // pitches each give 10 spikes, besides the one on top.
    for (int i = 1; i < 6; ++i)
        for (const float pitch : {48.f, 95.f})
            thorn(kit, CENTRE, 0.33f, {pitch, 60.f * float(i)}, {0.2f, 0.28f}, BONE);
    frown(kit, {0.14f, 0.66f, 0.32f}, 0.2f);
    kit.smooth(true).ball({CENTRE, Vec3{0.78f}}, BODY, 9, 5);
    eyes(kit, {0.14f, 0.54f, 0.3f}, 0.22f);
    return kit;
}

MeshRef plain(const ShapeKit& kit) { return kit.build(); }

// Copies the finished shapes into a new kit at 1.35 times the size. The scaling is about the
// origin, so a boss grows up from the ground and its feet stay down.
MeshRef boss(const ShapeKit& kit) { return ShapeKit{}.add(kit.data(), {.size = Vec3{1.35f}}).build(); }

MeshRef withDistantVersion(ShapeKit (*build)(), MeshRef (*finish)(const ShapeKit&)) {
    const MeshRef near = finish(build());
    // Never read, but it must exist while the second version is made: it lowers the number of
    // sides for as long as it lives. The near version has to be finished before this line.
    const FewerSides rough;
    return withDistant(near, finish(build()));
}

} // namespace

MeshRef enemyModel(int kind) {
    // The position in this array is the enemy's kind, so the order matters. The assertion below
    // checks only the count. The first call for any kind builds all twelve, each in two versions.
    static const std::array models{
        withDistantVersion(buzz, plain),  withDistantVersion(gloom, plain),   withDistantVersion(shelly, plain),
        withDistantVersion(boo, plain),   withDistantVersion(slither, plain), withDistantVersion(havoc, boss),
        withDistantVersion(spook, boss),  withDistantVersion(blast, boss),    withDistantVersion(nitro, plain),
        withDistantVersion(reaper, boss), withDistantVersion(magma, boss),    withDistantVersion(spikeBoss, boss)};
    static_assert(std::tuple_size_v<decltype(models)> == ENEMY_MODELS, "One model for each kind of enemy");
    return models.at(size_t(kind));
}

Sprite enemyPortrait(int kind) {
    static std::map<int, Sprite> portraits;
    // Looking up a new kind inserts an empty sprite, which is then filled through the reference.
    // If the model or the portrait throws, the empty entry remains and the next call tries again.
    Sprite& sprite = portraits[kind];
    if (!sprite)
        sprite = portrait(enemyModel(kind), 16, 152);
    return sprite;
}

} // namespace qorva
