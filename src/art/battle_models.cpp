/*
 * Builds the low-polygon meshes of the battle's island and effects out of ShapeKit shapes. The
 * helpers in the unnamed namespace add parts to a kit or build a whole mesh, and the public
 * functions below hand the results out. Each public function keeps its mesh in a local static, so
 * the geometry is made on the first call and later calls return the same shared mesh. Changing
 * such a mesh would therefore change it for everyone who holds it.
 */
#include "art/battle_models.h"

#include "art/shape_kit.h"
#include "engine/random.h"

namespace qorva {
namespace {

constexpr Color SNOW_WHITE{1, 1, 1}, GRASS = Color::hex(0x7BD23F), SOIL = Color::hex(0xB9773F);
constexpr Color ROCK = Color::hex(0xA58672), PEBBLE = Color::hex(0xC9D3E3), LEAVES = Color::hex(0x45B035);

// The corners follow each other round the edge, and by the right-hand rule this order gives a
// normal that points up. Reversing them would turn the square over.
void addSquare(ShapeKit& kit, Vec3 centre, float side, Color color) {
    const float half = side / 2;
    kit.face({centre + Vec3{-half, 0, -half}, centre + Vec3{-half, 0, half}, centre + Vec3{half, 0, half},
              centre + Vec3{half, 0, -half}},
             color);
}

// Leaves the kit glowing, so whatever is added afterwards is unlit too.
void addUpright(ShapeKit& kit, Vec2 from, Vec2 to) {
    kit.glowing(true).face({{from.x, from.y, 0}, {from.x, to.y, 0}, {to.x, to.y, 0}, {to.x, from.y, 0}}, SNOW_WHITE);
}

/// The four sides of a cell between two heights.
void addWalls(ShapeKit& kit, float bottom, float top, Color color) {
    // A lathe's radius reaches its corners, not its sides. A cell 1 wide has its corners sqrt(0.5²
    // + 0.5²) = 0.707 from the middle.
    const float corner = std::sqrt(0.5f);
    kit.lathe({}, color, 4, std::array<Vec2, 2>{{{corner, bottom}, {corner, top}}});
}

// Returns the kit unbuilt so that a caller can put more on the block. The turf's side is 0.24 high
// and the soil goes on down to 0.95 below `top`: with `top` at 0.25 the bands meet at 0.01 and end
// at -0.7. No underside is added.
ShapeKit soilBlock(float top, Color turf) {
    ShapeKit kit;
    addSquare(kit, {0, top, 0}, 1, turf);
    addWalls(kit, top - 0.24f, top, turf.darker(0.08f));
    addWalls(kit, top - 0.95f, top - 0.24f, SOIL);
    return kit;
}

void addTuft(ShapeKit& kit, Vec3 at) {
    // Three blades from one root: one leans to each side and one stands between them. Each is a
    // three-sided spike that narrows to a point.
    for (const float lean : {-32.f, 0.f, 32.f})
        kit.lathe({at, Vec3{1}, {25, 0, lean}}, LEAVES, 3, std::array<Vec2, 2>{{{0.055f, 0}, {0, 0.28f}}});
}

void addFlower(ShapeKit& kit, Vec3 at, Color petals) {
    // Floats 0.05 above the turf so that the two surfaces don't coincide. Glowing is switched off
    // again because the kit is shared, and later shapes should be shaded.
    kit.glowing(true).disc({at + Vec3{0, 0.05f, 0}, Vec3{0.21f}}, Color::hex(0xFFD21F), petals, 5).glowing(false);
}

MeshRef buildGrass(int variant) {
    ShapeKit kit;
    addSquare(kit, {0, 0, 0}, 1, GRASS);
    // Variant 0 has no case and stays bare turf. A new variant needs a case here and an entry in
    // the array of `grassTileModel`.
    switch (variant) {
    case 1:
        addTuft(kit, {-0.2f, 0, 0.1f});
        break;
    case 2:
        addFlower(kit, {0.2f, 0, 0.22f}, SNOW_WHITE);
        addFlower(kit, {-0.12f, 0, -0.2f}, SNOW_WHITE);
        break;
    case 3:
        kit.cone({{0.2f, 0.05f, -0.15f}, {0.26f, 0.1f, 0.2f}}, PEBBLE, 5);
        kit.cone({{0, 0.04f, -0.27f}, {0.15f, 0.08f, 0.13f}}, PEBBLE.darker(0.1f), 4);
        break;
    case 4:
        addTuft(kit, {0.22f, 0, -0.25f});
        break;
    case 5:
        addFlower(kit, {-0.2f, 0, 0.18f}, Color::hex(0xFF8FC8));
        break;
    }
    return kit.build();
}

MeshRef buildPortal(Color color) {
    constexpr float TOP = 0.25f;
    ShapeKit kit = soilBlock(TOP, color.darker(0.3f));
    // The points are radius and height: up the outside of the kerb, across its top and down the
    // inside.
    kit.lathe({{0, TOP, 0}}, color, 10, std::array<Vec2, 4>{{{0.56f, 0}, {0.5f, 0.14f}, {0.39f, 0.14f}, {0.36f, 0}}});
    // The glowing pool has a radius of 0.39, while the kerb's inner wall is only about 0.37 from
    // the middle at this height. The pool's edge is thus buried in the kerb and no gap shows.
    kit.glowing(true).disc({{0, TOP + 0.04f, 0}, Vec3{0.78f}}, SNOW_WHITE, color.lighter(0.1f), 10);
    return kit.build();
}

MeshRef buildRock(Vec3 centre, Vec3 size) {
    ShapeKit kit;
    // The profile runs from a point at -1 up to 0, so the rock hangs below `centre` and `size.y`
    // is its depth. The widest radius is 0.68 of the size: 0.75 for a size of 1.1.
    kit.lathe({centre, size}, ROCK, 6,
              std::array<Vec2, 5>{{{0, -1}, {0.42f, -0.66f}, {0.68f, -0.24f}, {0.6f, -0.06f}, {0, 0}}});
    return kit.build();
}

MeshRef buildDistantCloud() {
    ShapeKit kit;
    // The fixed seed gives the same cloud on every run.
    Random random{5};
    for (int puff = 0; puff < 4; ++puff) {
        // The puffs stand at x = -0.6, -0.2, 0.2 and 0.6. The outer ones are smaller, 0.98 across
        // against 1.26, so the wisp thins out towards its ends.
        const float x = -0.6f + 0.4f * float(puff);
        kit.glowing(true).disc({{x, 0, random.range(-0.2f, 0.2f)}, Vec3{1.4f - std::abs(x) * 0.7f}},
                               SNOW_WHITE.withAlpha(0.5f), SNOW_WHITE.withAlpha(0), 10);
    }
    return kit.build();
}

MeshRef buildFireball() {
    ShapeKit puffs;
    puffs.smooth(true).ball({{0, 0.16f, 0}, Vec3{0.62f}}, SNOW_WHITE, 14, 7);
    for (int puff = 0; puff < 7; ++puff)
        puffs.ball({euler(0, 360.f / 7 * float(puff), 0) * Vec3{0, 0.05f, 0.32f}, Vec3{0.38f}}, SNOW_WHITE, 10, 5);
    // The white given to the puffs is only a filler. Every vertex is recoloured by how far it
    // faces upward: the blend is 0 for a level normal and 0.9 for one that points straight up. The
    // old normal is read before the assignment replaces it with zero.
    MeshData fire = puffs.data();
    for (Vertex& vertex : fire.vertices)
        vertex = {vertex.position, Vec3{0},
                  Pixel::from(blend(Color::hex(0xF5381A), Color::hex(0xFFF08A), vertex.normal.y * 0.9f))};
    return std::make_shared<Mesh>(std::move(fire));
}

MeshRef buildRange() {
    constexpr int STEPS = 4;
    constexpr float CORNER = 0.1f, RIM = 0.975f;
    std::vector<Vec3> outline;
    for (int corner = 0; corner < 4; ++corner) {
        const Quat turn = euler(0, 90.f * float(corner), 0);
        // Both ends of the quarter circle are included, which gives 5 points a corner and 20 in
        // all. The straight sides come from joining the last point of one corner to the first of
        // the next, for example (0.5, 0.4) to (0.5, -0.4).
        for (int step = 0; step <= STEPS; ++step)
            outline.push_back(turn * (Vec3{0.5f - CORNER, 0, 0.5f - CORNER} +
                                      euler(0, 90.f * float(step) / STEPS, 0) * Vec3{0, 0, CORNER}));
    }
    ShapeKit kit;
    kit.glowing(true).face(outline, SNOW_WHITE.withAlpha(0.2f));
    for (size_t i = 0; i < outline.size(); ++i) {
        // The remainder joins the last point to the first and closes the rim. Each strip reaches
        // from the outline inward to 0.975 of it, so along a side it is 0.0125 wide.
        const Vec3 from = outline[i], to = outline[(i + 1) % outline.size()];
        kit.face({from, to, to * RIM, from * RIM}, SNOW_WHITE.withAlpha(0.9f));
    }
    return kit.build();
}

} // namespace

MeshRef grassTileModel(int variant) {
    static const std::array tiles{buildGrass(0), buildGrass(1), buildGrass(2),
                                  buildGrass(3), buildGrass(4), buildGrass(5)};
    // The first call builds all six tiles. `at` throws for a variant outside 0 to 5; a negative
    // one becomes a huge index and throws as well.
    return tiles.at(size_t(variant));
}

MeshRef groundTileModel() {
    static const MeshRef tile = soilBlock(0, GRASS).build();
    return tile;
}

MeshRef startTileModel() {
    static const MeshRef tile = buildPortal(Color::hex(0x2A7BFF));
    return tile;
}

MeshRef endTileModel() {
    static const MeshRef tile = buildPortal(Color::hex(0xF5362F));
    return tile;
}

MeshRef hangingRockModel(int columns, int rows) {
    static const std::array rocks{buildRock({0, 0, 0}, {1.1f, 1.7f, 1.1f}), buildRock({0.5f, 0, 0}, {1.9f, 2.5f, 1.1f}),
                                  buildRock({0, 0, -0.5f}, {1.1f, 2.5f, 1.9f}), buildRock({0, 0, 0}, {2, 3.6f, 2})};
    // One column by one row gives 0, two by one gives 1, one by two gives 2 and two by two gives
    // 3. The array above must keep this order, and both arguments must be 1 or 2 for the index to
    // mean what it says.
    return rocks.at(size_t(columns - 1 + (rows - 1) * 2));
}

MeshRef frostTileModel() {
    static const MeshRef tile = [] {
        ShapeKit kit;
        // A side of 0.96 leaves 0.02 of the cell bare along each edge. The kit stays glowing, so
        // the pale streak below is unlit too.
        addSquare(kit.glowing(true), {0, 0, 0}, 0.96f, Color::hex(0xB5EEFF).withAlpha(0.72f));
        kit.face({{-0.3f, 0, -0.05f}, {0.05f, 0, 0.3f}, {0.18f, 0, 0.3f}, {-0.3f, 0, -0.18f}},
                 SNOW_WHITE.withAlpha(0.7f));
        return kit.build();
    }();
    return tile;
}

MeshRef distantCloudModel() {
    static const MeshRef cloud = buildDistantCloud();
    return cloud;
}

MeshRef levelDotModel() {
    constexpr Color RIM = Color::hex(0x07142A);
    static const MeshRef dot = ShapeKit{}
                                   .glowing(true)
                                   .disc({}, RIM, RIM, 8)
                                   .disc({{0, 0.05f, 0}, Vec3{0.72f}}, Color::hex(0xFFF3B0), Color::hex(0xFFB81F), 8)
                                   .build();
    return dot;
}

MeshRef fireballModel() {
    static const MeshRef fireball = buildFireball();
    return fireball;
}

MeshRef flatSquareModel() {
    static const MeshRef square = [] {
        ShapeKit kit;
        addSquare(kit.glowing(true), {0, 0, 0}, 1, SNOW_WHITE);
        return kit.build();
    }();
    return square;
}

MeshRef barModel() {
    static const MeshRef bar = [] {
        ShapeKit kit;
        // The bar begins at x = 0 instead of being centred, so scaling it along x moves only its
        // right end.
        addUpright(kit, {0, -0.5f}, {1, 0.5f});
        return kit.build();
    }();
    return bar;
}

MeshRef rangeModel() {
    static const MeshRef range = buildRange();
    return range;
}

MeshRef orbModel() {
    static const MeshRef orb = ShapeKit{}.glowing(true).ball({}, SNOW_WHITE, 8, 4).build();
    return orb;
}

MeshRef sparkModel() {
    static const MeshRef spark = ShapeKit{}.glowing(true).crystal({}, SNOW_WHITE).build();
    return spark;
}

MeshRef plusModel() {
    static const MeshRef plus = [] {
        ShapeKit kit;
        addUpright(kit, {-0.5f, -0.18f}, {0.5f, 0.18f});
        addUpright(kit, {-0.18f, -0.5f}, {0.18f, 0.5f});
        return kit.build();
    }();
    return plus;
}

MeshRef shockwaveModel() {
    // The first colour is the disc's middle and the second its edge; the clear middle makes the
    // ring fade inward.
    static const MeshRef ring =
        ShapeKit{}.glowing(true).disc({}, SNOW_WHITE.withAlpha(0), SNOW_WHITE, 28, 0.6f).build();
    return ring;
}

} // namespace qorva
