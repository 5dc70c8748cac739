/*
 * Models the eight towers from simple shapes, each as a fixed base and a separate top. A top is
 * built around its own origin and put in place by the model's top position, while base parts are
 * measured from the ground, mostly by way of the plinth's height. The models are built once, on
 * first use, in a detailed and a distant version. Portraits join base and top into a single mesh
 * and are kept as well.
 */
#include "art/models.h"
#include "art/shape_kit.h"

namespace qorva {
namespace {

constexpr Color STONE = Color::hex(0xC9D3E3), IRON = Color::hex(0x3B4660), STEEL = Color::hex(0xE9F0FA);
constexpr float DECK = TowerModel::PLINTH_HEIGHT;
// Tips an upright shape over so that its top faces +z. Its height then becomes its length: a
// barrel of height 0.6 at z 0.62 reaches from 0.32 to 0.92.
constexpr Vec3 FORWARD{90, 0, 0};

ShapeKit plinth(Color color) {
    ShapeKit kit;
    // Shapes are centred, so half the height puts the bottom at 0 and the top at DECK.
    kit.slab({{0, DECK / 2, 0}, {1.86f, DECK, 1.86f}}, blend(STONE, color, 0.22f), 0.09f);
    return kit;
}

ShapeKit gunMount(Color color) {
    ShapeKit kit = plinth(color);
    // The outline ends at radius 0, which closes the top without a separate lid.
    kit.lathe({{0, DECK, 0}}, color.darker(0.35f), 8, std::array<Vec2, 3>{{{0.62f, 0}, {0.46f, 0.34f}, {0, 0.34f}}});
    return kit;
}

TowerModel pellet() {
    constexpr Color YELLOW = Color::hex(0xFFD21F);
    ShapeKit gun;
    gun.cylinder({{0, 0.02f, 0.62f}, {0.3f, 0.6f, 0.3f}, FORWARD}, IRON, 6);
    gun.cylinder({{0, 0.02f, 0.9f}, {0.42f, 0.16f, 0.42f}, FORWARD}, YELLOW.darker(0.12f), 6);
    // The collar ends at z 0.98, so the dark disc sits 0.005 in front of it and isn't hidden by
    // its end.
    gun.disc({{0, 0.02f, 0.985f}, {0.24f, 1, 0.24f}, FORWARD}, IRON.darker(0.6f), IRON.darker(0.6f), 6);
    // `smooth` affects shapes added from here on: the barrel keeps its facets, while ball and dome
    // are shaded round.
    gun.smooth(true).ball({{0, 0, 0}, {1.02f, 0.88f, 1.02f}}, YELLOW, 10, 5);
    gun.dome({{0, 0.44f, -0.05f}, {0.4f, 0.14f, 0.4f}}, STEEL, 6);
    return {gunMount(YELLOW).build(), gun.build(), {0, 0.86f, 0}, {0, 0.02f, 1}, YELLOW};
}

TowerModel rapid() {
    constexpr Color RED = Color::hex(0xF5423C);
    ShapeKit gun;
    gun.slab({{0, 0, -0.08f}, {0.92f, 0.56f, 0.92f}}, RED, 0.14f);
    gun.box({{0, 0.3f, -0.14f}, {0.16f, 0.14f, 0.56f}}, STEEL);
    for (const float x : {-0.21f, 0.21f}) {
        gun.cylinder({{x, 0, 0.66f}, {0.22f, 0.7f, 0.22f}, FORWARD}, IRON, 5);
        gun.cylinder({{x, 0, 0.96f}, {0.3f, 0.14f, 0.3f}, FORWARD}, STEEL, 5);
    }
    return {gunMount(RED).build(), gun.build(), {0, 0.84f, 0}, {0, 0, 1.05f}, RED};
}

TowerModel cannon() {
    constexpr Color BLUE = Color::hex(0x3E72F0), BRASS = Color::hex(0xFFB02E);
    ShapeKit gun;
    // Shared by the three lathes below, whose heights therefore run along the barrel. At 74
    // degrees its end, at height 0.88, lies at y 0.12 + 0.88 cos 74 = 0.36 and z 0.85, next to the
    // point returned below; change the two together.
    const Pose barrel{{0, 0.12f, 0}, Vec3{1}, {74, 0, 0}};
    // The roll of 90 degrees lays the cylinder's axis across the gun, so 0.16 is the wheel's
    // thickness.
    for (const float x : {-0.47f, 0.47f})
        gun.cylinder({{x, -0.1f, -0.05f}, {0.7f, 0.16f, 0.7f}, {0, 0, 90}}, BRASS, 8);
    gun.lathe(barrel, BRASS, 8, std::array<Vec2, 4>{{{0.33f, 0.62f}, {0.44f, 0.68f}, {0.44f, 0.88f}, {0.29f, 0.88f}}});
    gun.lathe(barrel, IRON.darker(0.6f), 8, std::array<Vec2, 2>{{{0.3f, 0.87f}, {0, 0.87f}}});
    gun.smooth(true).lathe(
        barrel, BLUE, 8,
        std::array<Vec2, 5>{{{0, -0.66f}, {0.32f, -0.56f}, {0.47f, -0.25f}, {0.43f, 0.15f}, {0.34f, 0.7f}}});
    return {gunMount(BLUE).build(), gun.build(), {0, 0.84f, 0}, {0, 0.36f, 0.86f}, BLUE};
}

TowerModel spike() {
    constexpr Color ORANGE = Color::hex(0xFF8526);
    ShapeKit base = plinth(ORANGE);
    base.lathe({{0, DECK, 0}}, ORANGE, 8,
               std::array<Vec2, 4>{{{0.76f, 0}, {0.76f, 0.26f}, {0.62f, 0.42f}, {0.5f, 0.42f}}});
    // Fills the opening the outline leaves at radius 0.5. With a radius of 0.52 and 0.01 below the
    // rim, its edge disappears under the rim.
    base.disc({{0, DECK + 0.41f, 0}, {1.04f, 1, 1.04f}}, IRON, IRON, 8);

    ShapeKit spikes;
    const std::array<Vec2, 2> point{{{0.16f, 0}, {0, 0.72f}}};
    spikes.lathe({{0, 0, 0}, Vec3{1.4f}}, STEEL, 5, point);
    for (int i = 0; i < 6; ++i) {
        // The same heading moves the foot outwards and turns the spike, so its pitch of 36 degrees
        // leans it away from the middle.
        const float heading = 60.f * float(i) + 30;
        spikes.lathe({euler(0, heading, 0) * Vec3{0, 0, 0.34f}, Vec3{1}, {36, heading, 0}}, STEEL, 4, point);
    }
    return {base.build(), spikes.build(), {0, 0.58f, 0}, {}, ORANGE};
}

TowerModel frost() {
    constexpr Color ICE = Color::hex(0x59DCFF);
    ShapeKit base = plinth(ICE);
    base.lathe({{0, DECK, 0}}, STEEL, 6, std::array<Vec2, 3>{{{0.7f, 0}, {0.5f, 0.22f}, {0, 0.3f}}});
    for (int i = 0; i < 4; ++i) {
        // Headings of 45, 135, 225 and 315 degrees point at the corners of the square plinth.
        const float heading = 90.f * float(i) + 45;
        base.crystal({euler(0, heading, 0) * Vec3{0, 0.52f, 0.62f}, {0.3f, 0.72f, 0.3f}, {22, heading, 0}},
                     ICE.lighter(0.4f));
    }
    ShapeKit crystal;
    crystal.lathe({}, ICE, 6, std::array<Vec2, 4>{{{0, -0.58f}, {0.4f, -0.12f}, {0.36f, 0.2f}, {0, 0.66f}}});
    return {base.build(), crystal.build(), {0, 1.3f, 0}, {}, ICE};
}

TowerModel surge() {
    constexpr Color LIME = Color::hex(0x2FE08A), COPPER = Color::hex(0xF0A040);
    ShapeKit base = plinth(LIME);
    base.lathe({{0, DECK, 0}}, LIME.darker(0.4f), 6,
               std::array<Vec2, 4>{{{0.66f, 0}, {0.5f, 0.2f}, {0.16f, 0.26f}, {0.12f, 1}}});
    base.smooth(true);
    // Three flattened balls, at heights 0.6, 0.82 and 1.04 and scaled by 0.95, 0.79 and 0.63, so
    // the stack tapers upwards.
    for (int coil = 0; coil < 3; ++coil)
        base.ball({{0, 0.6f + 0.22f * float(coil), 0}, Vec3{1, 0.17f, 1} * (0.95f - 0.16f * float(coil))}, COPPER, 8,
                  3);

    ShapeKit orb;
    // Pitched by 90 degrees, the crystals lie flat and reach from 0.25 to 0.67. The ball's radius
    // is 0.33, so their inner ends are buried in it.
    for (int i = 0; i < 4; ++i)
        orb.crystal({euler(0, 90.f * float(i), 0) * Vec3{0, 0, 0.46f}, {0.18f, 0.42f, 0.18f}, {90, 90.f * float(i), 0}},
                    Color::hex(0xFFF66B));
    orb.smooth(true).ball({{0, 0, 0}, Vec3{0.66f}}, LIME.lighter(0.15f));
    return {base.build(), orb.build(), {0, 1.45f, 0}, {}, LIME};
}

TowerModel volcano() {
    constexpr Color BASALT = Color::hex(0x6B4A44), LAVA = Color::hex(0xFF6A1A);
    ShapeKit base = plinth(LAVA);
    base.lathe({{0, DECK, 0}}, BASALT, 7,
               std::array<Vec2, 5>{{{0.82f, 0}, {0.56f, 0.45f}, {0.42f, 0.98f}, {0.32f, 0.98f}, {0.28f, 0.85f}}});
    // The glow stays on for the crystals below too, while the rock above is lit normally. The
    // disc's radius of 0.33 exceeds the crater's 0.30 at this height, so its edge is sunk in the
    // rock and leaves no gap.
    base.glowing(true).disc({{0, DECK + 0.93f, 0}, {0.66f, 1, 0.66f}}, Color::hex(0xFFE14D), LAVA, 7);
    for (const float heading : {0.f, 103.f, 206.f})
        base.crystal({euler(0, heading, 0) * Vec3{0, 0.92f, 0.44f}, {0.22f, 0.62f, 0.14f}, {-16, heading, 0}}, LAVA);
    ShapeKit smoke;
    smoke.smooth(true).ball({{0, 0, 0}, Vec3{0.36f}}, STONE, 6, 4).ball({{0.18f, 0.22f, 0}, Vec3{0.26f}}, STEEL, 6, 4);
    return {base.build(), smoke.build(), {0, 1.45f, 0}, {}, LAVA};
}

TowerModel teleport() {
    constexpr Color VIOLET = Color::hex(0xB45CFF), SPARK = Color::hex(0xFFB8F5);
    ShapeKit base = plinth(VIOLET);
    base.lathe({{0, DECK, 0}}, VIOLET.darker(0.3f), 8,
               std::array<Vec2, 4>{{{0.76f, 0}, {0.7f, 0.26f}, {0.56f, 0.26f}, {0.54f, 0.18f}}});
    for (int i = 0; i < 4; ++i) {
        const float heading = 90.f * float(i) + 45;
        // The negative pitch leans the cones inwards, over the disc.
        base.cone({euler(0, heading, 0) * Vec3{0, 0.72f, 0.74f}, {0.36f, 1.05f, 0.36f}, {-9, heading, 0}}, VIOLET, 4);
    }
    base.glowing(true).disc({{0, DECK + 0.2f, 0}, {1.12f, 1, 1.12f}}, Color::hex(0x1A0640), VIOLET.lighter(0.2f), 8);
    ShapeKit ring;
    // The outline ends on its first point, which closes the ring's cross-section.
    ring.lathe({}, SPARK, 8,
               std::array<Vec2, 5>{{{0.42f, -0.08f}, {0.52f, 0}, {0.42f, 0.08f}, {0.32f, 0}, {0.42f, -0.08f}}});
    return {base.build(), ring.build(), {0, 1.05f, 0}, {}, VIOLET};
}

TowerModel withDistantParts(TowerModel (*build)()) {
    TowerModel model = build();
    // Must come after the first build and before the second, because the number of sides depends
    // on whether one of these is alive. It lasts until the function returns.
    const FewerSides rough;
    const TowerModel far = build();
    model.base = withDistant(model.base, far.base);
    model.top = withDistant(model.top, far.top);
    return model;
}

} // namespace

// The list order defines `kind`, from pellet at 0 to teleport at 7. Anything else throws from
// `at`, a negative number included, since it becomes a huge index.
const TowerModel& towerModel(int kind) {
    static const std::array models{withDistantParts(pellet),  withDistantParts(rapid),   withDistantParts(cannon),
                                   withDistantParts(spike),   withDistantParts(frost),   withDistantParts(surge),
                                   withDistantParts(volcano), withDistantParts(teleport)};
    return models.at(size_t(kind));
}

Sprite towerPortrait(int kind) {
    static std::map<int, Sprite> portraits;
    // Comes before the map lookup, so an invalid `kind` throws without leaving an empty entry
    // behind.
    const TowerModel& tower = towerModel(kind);
    Sprite& sprite = portraits[kind];
    if (!sprite) {
        ShapeKit whole;
        // The base keeps its place; the top is enlarged by 1.12 and turned 25 degrees against it.
        whole.add(tower.base->data, {}).add(tower.top->data, {tower.topPosition, Vec3{1.12f}, {0, -25, 0}});
        sprite = portrait(whole.build(), 26, 158);
    }
    return sprite;
}

} // namespace qorva
