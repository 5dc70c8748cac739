/*
 * Models the scenery: floating islands, cloud puffs and a shadow disc, put together from
 * ShapeKit's solids. An island is read cell by cell from a small text map and then gets towers and
 * enemies on fixed spots. One random source with a fixed seed runs through the whole walk, so one
 * more draw in a cell would change those after it. Finished models are kept in static variables
 * and shared between callers.
 */
#include "art/models.h"
#include "art/shape_kit.h"
#include "art/theme.h"
#include "engine/random.h"

namespace qorva {
namespace {

struct Look {
    Color ground, road, soil, rock, plants;
    /// Kinds, in the order of their spots.
    std::array<int, 5> towers;
    std::array<int, 4> enemies;
};

constexpr Look lookOf(Biome biome) {
    constexpr auto hex = Color::hex;
    if (biome == Biome::Desert)
        return {hex(0xF7C968), hex(0xD98F4E),   hex(0xD0703F), hex(0xB9694A),
                hex(0x3FA85C), {2, 3, 0, 6, 1}, {8, 4, 10, 1}};
    if (biome == Biome::Snow)
        return {hex(0xF0F6FF), hex(0x9CD8F7),   hex(0x7F9FD8), hex(0x7583AD),
                hex(0x2B9A98), {4, 7, 1, 5, 2}, {6, 1, 7, 9}};
    return {hex(0x7BD23F), hex(0xF2DC9B), hex(0xB9773F), hex(0x9A7B68), hex(0x2FA84B), {0, 1, 2, 4, 3}, {3, 0, 5, 2}};
}

// Row by row from the back: . sky, g grass, t a tree, - the road, S and E its ends.
constexpr std::array ISLAND{
    "...tgggggt....", ".tggggggggggt.", "ggggg-----gggt", "gS--g-ggg-gggg", "ggg-g-ggg-gggg",
    "tgg---ggg---Eg", "gggggggggggggg", ".gggggggggggg.", "...tggggggg...",
};

// Columns 0 to 13 give x from -6.5 to 6.5 and rows 0 to 8 give z from 4 to -4, which centres the
// map. Fractions are allowed, and the spots use them.
Vec3 cell(float col, float row) { return {col - 6.5f, 0, 4 - row}; }

void plantTree(ShapeKit& kit, Vec3 at, float size, const Look& look) {
    // The trunk reaches from -0.05 to 0.45 whatever the size; only the crown grows with it.
    kit.cylinder({at + Vec3{0, 0.2f, 0}, {0.26f, 0.5f, 0.26f}}, look.soil.darker(0.2f), 5);
    kit.cone({at + Vec3{0, 0.85f, 0} * size, Vec3{1.2f, 1.1f, 1.2f} * size}, look.plants);
    kit.cone({at + Vec3{0, 1.45f, 0} * size, Vec3{0.85f, 0.9f, 0.85f} * size}, look.plants.lighter(0.15f));
}

void plantCactus(ShapeKit& kit, Vec3 at, float size, const Look& look) {
    kit.slab({at + Vec3{0, 0.8f, 0} * size, Vec3{0.42f, 1.6f, 0.42f} * size}, look.plants, 0.1f);
    kit.box({at + Vec3{0, 0.7f, 0} * size, Vec3{1, 0.22f, 0.22f} * size}, look.plants);
    for (const float x : {-0.45f, 0.45f})
        kit.slab({at + Vec3{x, 0.92f, 0} * size, Vec3{0.28f, 0.66f, 0.28f} * size}, look.plants, 0.07f);
}

void layCell(ShapeKit& kit, Vec3 at, char code, bool light, Biome biome, Random& random) {
    const Look look = lookOf(biome);
    const Color turf = code == 'g' || code == 't' ? look.ground : look.road;
    // Turf goes from 0 down to -0.28 and soil from there to -0.88, while the rock starts at -0.85,
    // so that no gap opens between them.
    kit.box({at + Vec3{0, -0.14f, 0}, {1, 0.28f, 1}}, light ? turf : turf.darker(0.06f));
    kit.box({at + Vec3{0, -0.58f, 0}, {1, 0.6f, 1}}, look.soil.darker(random.range(0, 0.12f)));

    // Longest under the middle: a cell at x = 0.5, z = 0 adds 4.6 * 0.93 = 4.27 to its random
    // length, one at x = 6.5 just 0.33.
    const float depth = random.range(0.9f, 1.9f) + 4.6f * clamp01(1 - glm::length(Vec2{at.x / 7, at.z / 5.4f}));
    const float heading = random.range(0, 90);
    kit.lathe({at + Vec3{0, -0.85f, 0}, {1.3f, depth, 1.3f}, {0, heading, 0}}, look.rock.darker(random.range(0, 0.25f)),
              5, std::array<Vec2, 3>{{{0, -1}, {0.52f, -0.4f}, {0.46f, 0}}});

    if (code == 't')
        (biome == Biome::Desert ? plantCactus : plantTree)(kit, at, random.range(0.85f, 1.2f), look);
    if (code == 'S' || code == 'E') {
        const Color color = Color::hex(code == 'S' ? 0x2A93F0 : 0xEE4A45);
        kit.cylinder({at + Vec3{0, 0.08f, 0}, {1.15f, 0.16f, 1.15f}}, color, 10);
        // Lies 0.01 above the pad's top at 0.16, so that the two don't flicker through each other.
        // Glowing is switched off again because the kit goes on to the next cell.
        kit.glowing(true).disc({at + Vec3{0, 0.17f, 0}, Vec3{0.8f}}, {1, 1, 1}, color.lighter(0.3f), 10).glowing(false);
    }
}

MeshRef buildIsland(Biome biome) {
    struct Spot {
        float col, row, heading;
    };
    // Matched by position with the kinds in a Look, so each kind there needs a spot here.
    constexpr Spot TOWER_SPOTS[] = {
        {1.8f, 6.2f, 140}, {7, 4.6f, 235}, {11, 3, 215}, {3.8f, 1.2f, 0}, {8.4f, 7.2f, 150}};
    constexpr Spot ENEMY_SPOTS[] = {{2.6f, 3.2f, 160}, {4.4f, 5, 140}, {7.2f, 1.9f, 165}, {10.2f, 5, 135}};

    ShapeKit kit;
    Random random{7};
    // The inner loop ends at the string's closing zero. The parity of row + col makes neighbours
    // differ in shade, as on a chessboard.
    for (size_t row = 0; row < ISLAND.size(); ++row)
        for (size_t col = 0; ISLAND[row][col]; ++col)
            if (ISLAND[row][col] != '.')
                layCell(kit, cell(float(col), float(row)), ISLAND[row][col], (row + col) % 2 == 0, biome, random);

    const Look look = lookOf(biome);
    for (size_t i = 0; i < look.towers.size(); ++i) {
        const TowerModel& tower = towerModel(look.towers[i]);
        const Vec3 at = cell(TOWER_SPOTS[i].col, TOWER_SPOTS[i].row);
        kit.add(tower.base->data, {at})
            .add(tower.top->data, {at + tower.topPosition * 1.1f, Vec3{1.15f}, {0, TOWER_SPOTS[i].heading, 0}});
    }
    for (size_t i = 0; i < look.enemies.size(); ++i) {
        const Spot& spot = ENEMY_SPOTS[i];
        kit.add(enemyModel(look.enemies[i])->data, {cell(spot.col, spot.row), Vec3{1.35f}, {0, spot.heading, 0}});
    }
    return kit.build();
}

/// Six puffs in a row, fullest in the middle, each lifted by half its own height above the row.
std::vector<CloudPuff> layOutCloud(uint64_t seed) {
    std::vector<CloudPuff> puffs;
    Random random{seed};
    for (int puff = 0; puff < 6; ++puff) {
        const float x = -0.75f + 0.3f * float(puff);
        // The outermost puffs, at -0.75 and 0.75, get 0.55 times the random share, the two at
        // -0.15 and 0.15 get 0.91.
        const float size = (1 - std::abs(x) * 0.6f) * random.range(0.7f, 1);
        puffs.push_back({{x, size * 0.15f, random.range(-0.22f, 0.22f)}, size});
    }
    return puffs;
}

} // namespace

MeshRef blobShadow() {
    constexpr Color SHADE{0.02f, 0.1f, 0.12f};
    // A disc is 1 across before sizing, so 2 gives the radius of 1. Glowing keeps the light from
    // tinting it.
    static const MeshRef shadow =
        ShapeKit{}.glowing(true).disc({.size = Vec3{2}}, SHADE.withAlpha(0.6f), SHADE.withAlpha(0), 10).build();
    return shadow;
}

std::span<const CloudPuff> cloudPuffs(int variant) {
    static const std::array clouds{layOutCloud(3), layOutCloud(11)};
    // The spans stay valid because the clouds are static. Another variant makes `at` throw, a
    // negative one too, since it turns into a huge index.
    return clouds.at(size_t(variant));
}

// Opaque in its middle and clear at its rim, as the haze's wisps are, so that no edge shows however near it comes.
// Shaded by hand from white on top to sky blue below; the sun would turn its underside grey.
MeshRef cloudPuffModel() {
    using theme::WHITE;
    constexpr float CORE = 0.5f;
    constexpr int SIDES = 20;
    static const MeshRef puff = [] {
        ShapeKit kit;
        // A ring from radius 0.25 to 0.5 around a full disc of 0.25. Colours blend between
        // vertices, so the ring carries the fade from opaque to clear.
        kit.glowing(true)
            .disc({.turn = {-90, 0, 0}}, WHITE, WHITE, SIDES, CORE)
            .disc({.size = Vec3{CORE}, .turn = {-90, 0, 0}}, WHITE, WHITE, SIDES);
        MeshData soft = kit.data();
        for (Vertex& vertex : soft.vertices) {
            const bool rim = glm::length(vertex.position) > 0.49f;
            // At y = 0.5 this gives 1.25, cut to 1 for white; at 0 it gives 0.55, and at -0.5 it
            // gives -0.15, cut to 0 for blue.
            const Color shade = blend(Color::hex(0xC4E2FA), WHITE, clamp01(vertex.position.y * 1.4f + 0.55f));
            vertex.color = Pixel::from(shade.withAlpha(rim ? 0 : 1));
        }
        return std::make_shared<Mesh>(std::move(soft));
    }();
    return puff;
}

MeshRef islandModel(Biome biome) {
    static std::map<Biome, MeshRef> islands;
    MeshRef& island = islands[biome];
    // Asking the map for a new biome makes an empty entry, which is filled here once.
    if (!island)
        island = buildIsland(biome);
    return island;
}

Sprite islandPortrait(Biome biome) {
    static std::map<Biome, Sprite> pictures;
    Sprite& picture = pictures[biome];
    if (!picture)
        picture = portrait(islandModel(biome), 27, -16, 1.5f, 0.006f);
    return picture;
}

} // namespace qorva
