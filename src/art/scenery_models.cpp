#include "art/models.h"
#include "art/shape_kit.h"
#include "engine/random.h"

namespace qorva {
namespace {

constexpr Color GRASS = Color::hex(0x7BD23F), SAND = Color::hex(0xF2DC9B), SOIL = Color::hex(0xB9773F);
constexpr Color ROCK = Color::hex(0x9A7B68), LEAVES = Color::hex(0x2FA84B);

// Row by row from the back: . sky, g grass, t a tree, - the road, S and E its ends.
constexpr std::array ISLAND{
    "...tgggggt....", ".tggggggggggt.", "ggggg-----gggt", "gS--g-ggg-gggg", "ggg-g-ggg-gggg",
    "tgg---ggg---Eg", "gggggggggggggg", ".gggggggggggg.", "...gggggggt...",
};

Vec3 cell(float col, float row) { return {col - 6.5f, 0, 4 - row}; }

void plantTree(ShapeKit& kit, Vec3 at, float size) {
    kit.cylinder({at + Vec3{0, 0.2f, 0}, {0.26f, 0.5f, 0.26f}}, SOIL.darker(0.2f), 5);
    kit.cone({at + Vec3{0, 0.85f, 0} * size, Vec3{1.2f, 1.1f, 1.2f} * size}, LEAVES);
    kit.cone({at + Vec3{0, 1.45f, 0} * size, Vec3{0.85f, 0.9f, 0.85f} * size}, LEAVES.lighter(0.15f));
}

void layCell(ShapeKit& kit, Vec3 at, char code, bool light, Random& random) {
    const Color turf = code == 'g' || code == 't' ? GRASS : SAND;
    kit.box({at + Vec3{0, -0.14f, 0}, {1, 0.28f, 1}}, light ? turf : turf.darker(0.06f));
    kit.box({at + Vec3{0, -0.58f, 0}, {0.97f, 0.6f, 0.97f}}, SOIL.darker(random.range(0, 0.12f)));

    const float depth = random.range(0.9f, 1.9f) + 4.6f * clamp01(1 - glm::length(Vec2{at.x / 7, at.z / 5.4f}));
    kit.lathe({at + Vec3{0, -0.85f, 0}, {1.3f, depth, 1.3f}, {0, random.range(0, 90), 0}},
              ROCK.darker(random.range(0, 0.25f)), 5, std::array<Vec2, 3>{{{0, -1}, {0.52f, -0.4f}, {0.46f, 0}}});

    if (code == 't')
        plantTree(kit, at, random.range(0.85f, 1.2f));
    if (code == 'S' || code == 'E') {
        const Color color = Color::hex(code == 'S' ? 0x2A93F0 : 0xEE4A45);
        kit.cylinder({at + Vec3{0, 0.08f, 0}, {1.15f, 0.16f, 1.15f}}, color, 10);
        kit.glowing(true).disc({at + Vec3{0, 0.17f, 0}, Vec3{0.8f}}, {1, 1, 1}, color.lighter(0.3f), 10).glowing(false);
    }
}

MeshRef buildIsland() {
    ShapeKit kit;
    Random random{7};
    for (size_t row = 0; row < ISLAND.size(); ++row)
        for (size_t col = 0; ISLAND[row][col]; ++col)
            if (ISLAND[row][col] != '.')
                layCell(kit, cell(float(col), float(row)), ISLAND[row][col], (row + col) % 2 == 0, random);

    struct Piece {
        int kind;
        float col, row, heading;
    };
    for (const Piece& piece : {Piece{0, 1.8f, 6.2f, 140}, Piece{1, 7, 4.6f, 235}, Piece{2, 11, 3, 215},
                               Piece{4, 3.4f, 1.4f, 0}, Piece{3, 9.6f, 6.9f, 0}}) {
        const TowerModel& tower = towerModel(piece.kind);
        const Vec3 at = cell(piece.col, piece.row);
        kit.add(tower.base->data, {at})
            .add(tower.top->data, {at + tower.topPosition * 1.1f, Vec3{1.15f}, {0, piece.heading, 0}});
    }
    for (const Piece& piece :
         {Piece{3, 2.8f, 3.2f, 160}, Piece{0, 4.4f, 5, 140}, Piece{5, 7.2f, 1.9f, 165}, Piece{2, 9.6f, 5, 135}})
        kit.add(enemyModel(piece.kind)->data, {cell(piece.col, piece.row), Vec3{1.35f}, {0, piece.heading, 0}});
    return kit.build();
}

MeshRef buildCloud(uint64_t seed) {
    ShapeKit puffs;
    Random random{seed};
    for (int puff = 0; puff < 6; ++puff) {
        const float x = -0.75f + 0.3f * float(puff);
        const float size = (1 - std::abs(x) * 0.6f) * random.range(0.7f, 1);
        puffs.smooth(true).ball({{x, size * 0.15f, random.range(-0.22f, 0.22f)}, Vec3{1, 0.72f, 1} * size}, {}, 9, 5);
    }
    // Shaded by hand from white to sky blue; the sun would turn its underside grey.
    MeshData cloud = puffs.data();
    for (Vertex& vertex : cloud.vertices)
        vertex = {vertex.position, Vec3{0},
                  Pixel::from(blend(Color::hex(0xC4E2FA), Color{}, vertex.normal.y * 0.7f + 0.55f))};
    return std::make_shared<Mesh>(std::move(cloud));
}

} // namespace

MeshRef blobShadow() {
    constexpr Color SHADE{0.02f, 0.1f, 0.12f};
    static const MeshRef shadow =
        ShapeKit{}.glowing(true).disc({.size = Vec3{2}}, SHADE.withAlpha(0.6f), SHADE.withAlpha(0), 10).build();
    return shadow;
}

MeshRef cloudModel(int variant) {
    static const std::array clouds{buildCloud(3), buildCloud(11)};
    return clouds.at(size_t(variant));
}

MeshRef islandModel() {
    static const MeshRef island = buildIsland();
    return island;
}

Sprite islandPortrait() {
    static const Sprite picture = portrait(islandModel(), 27, -16, 1.5f, 0.006f);
    return picture;
}

} // namespace qorva
