/*
 * Builds the enemies page: a viewer with a row of models seen by its own camera, and a panel of
 * facts. The models and the camera stand under the backstage object, and a CameraView brings their
 * picture into the page. build() leaves the texts empty; EnemiesMenu::show() fills them and needs
 * both halves laid out first. Model positions, the controller's list and the quality labels all
 * follow the gallery's order.
 */
#include "art/models.h"
#include "art/shape_kit.h"
#include "engine/render/camera.h"
#include "engine/render/drawables.h"
#include "lobby/enemies/enemies_menu.h"
#include "lobby/enemies/enemy_rotate_controller.h"
#include "lobby/main_lobby.h"
#include "lobby/page.h"
#include "lobby/showcase.h"

namespace qorva {
namespace {

using namespace theme;

/// Any wider, and the enemy's neighbours would show.
constexpr float VIEWER_WIDTH = 976;
constexpr float QUALITY_HEIGHT = 92;
constexpr float CAMERA_PITCH = 14;
/// Where an enemy's feet are, from a camera that stands before it.
constexpr Vec3 FOOTING{0, -1.62f, 4.3f};

MeshRef pedestalModel() {
    return ShapeKit{}
        .cylinder({{0, -0.05f, 0}, {1.5f, 0.1f, 1.5f}}, GREEN.lighter(0.12f), 14)
        .cylinder({{0, -0.27f, 0}, {1.42f, 0.34f, 1.42f}, {180, 0, 0}}, Color::hex(0xA9713F), 9, 0.45f)
        .build();
}

// Returns the model and not its stand, so that turning the enemy leaves the pedestal still. The x
// offset is added to FOOTING, so a camera at the same x sees each enemy in the same spot.
Object& standOnPedestal(Object& stage, const EnemyKind& enemy, float x, const MeshRef& pedestal) {
    Object& stand = addModel(stage, "Pedestal", pedestal, FOOTING + Vec3{x, 0, 0});
    addModel(stand, "Shadow", blobShadow(), {0, 0.01f, 0}).scale = Vec3{0.6f};
    Object& model = addModel(stand, std::string(enemy.displayName), enemyModel(enemy.id));
    model.scale = Vec3{enemy.isBoss ? 0.79f : 1.1f};
    // The same heading the controller starts from, so the first drag goes on from the angle on
    // show.
    model.rotation = euler(0, EnemyRotateController::STARTING_HEADING, 0);
    return model;
}

} // namespace

EnemiesMenu& EnemiesMenu::build(Widget& parent, Object& backstage, MainLobby& lobby) {
    const Page page = Page::build(parent, "EnemiesMenu", "Enemies");
    auto& menu = page.root.add<EnemiesMenu>();
    menu.mainLobby = &lobby;
    page.back.onClick = [&lobby] { lobby.onEnemiesMenuCloseButtonPressed(); };
    menu.layOutViewer(kit::panel(page.body, "Viewer", Place::left(VIEWER_WIDTH)), backstage);
    menu.layOutFacts(kit::panel(page.body, "Facts", Place::fill({VIEWER_WIDTH + 24, 0, 0, 0})));
    return menu;
}

void EnemiesMenu::layOutViewer(Widget& panel, Object& backstage) {
    const Showcase showcase =
        Showcase::build(panel, Place::fill(PADDING), "Enemy", handler(&EnemiesMenu::onViewPrevEnemy),
                        handler(&EnemiesMenu::onViewNextEnemy));
    enemyName = &showcase.name;
    rotateController = &showcase.stage.add<EnemyRotateController>();
    kit::label(showcase.stage, "Hint", Place::bottom(44, {PADDING, 12}), "Drag to turn",
               BODY.bold().colored(SLATE).aligned(anchor::RIGHT));

    // A copy carries the row on past each end, which hides the wrap.
    Object& stage = backstage.addChild("EnemyRow");
    // One pedestal mesh is built and passed to each stand.
    const MeshRef pedestal = pedestalModel();
    // Runs one place past each end: with ten enemies, position -1 shows enemy 9 and position 10
    // shows enemy 0.
    for (int position = -1; position <= totalEnemies; ++position) {
        Object& model =
            standOnPedestal(stage, *ENEMY_GALLERY.at(size_t(wrapped(position))), SPACING * float(position), pedestal);
        // False for the two copies, which keeps them out of the list. Index n there is then
        // gallery position n, as resetRotation() expects.
        if (position == wrapped(position))
            rotateController->enemies.push_back(&model);
    }

    // Starts at x 0, before the first enemy, which matches currentEnemy's initial 0. The glide
    // moves x alone.
    enemyCamera = &backstage.addChild("EnemyCamera");
    enemyCamera->rotation = euler(CAMERA_PITCH, 0, 0);
    auto& camera = enemyCamera->add<Camera>(stage);
    camera.fieldOfView = 28;
    camera.skyTop = camera.skyBottom = Color{0, 0, 0, 0};
    showcase.stage.add<CameraView>(camera);
}

void EnemiesMenu::layOutFacts(Widget& panel) {
    // In the order of ENEMY_QUALITIES. An extra name does not compile, but a missing one would
    // leave a null pointer, so a new quality needs its icon here.
    constexpr std::array<const char*, ENEMY_QUALITIES.size()> ICONS{"slow", "fast_forward", "upgrade", "undo", "crown"};
    // Five rows of 92 with gaps of 10 between them: 5 * 102 - 10 = 500. The story above ends 20
    // short of the list.
    constexpr float LIST_HEIGHT = ENEMY_QUALITIES.size() * (QUALITY_HEIGHT + 10) - 10;
    Widget& story = kit::well(panel, "Story", Place::fill({PADDING, PADDING, PADDING, LIST_HEIGHT + PADDING + 20}));
    description = &kit::label(story, "EnemyDescription", Place::fill({PADDING, GAP}), "", BODY.sized(38).wrapped());

    Widget& list = kit::column(panel, "Qualities", Place::bottom(LIST_HEIGHT, PADDING), 10);
    for (size_t index = 0; index < ENEMY_QUALITIES.size(); ++index) {
        // Refers into a constant array that lasts as long as the program, so the tap action may
        // keep the reference.
        const EnemyQuality& quality = ENEMY_QUALITIES[index];
        Widget& row = kit::card(list, "Quality", Place::top(QUALITY_HEIGHT));
        kit::tappable(row, [this, &quality] { showTooltip(quality); });
        kit::image(row, "Icon", Place::at(anchor::LEFT, {18, 0}, Vec2{64}), kit::icon(ICONS[index]));
        kit::label(row, "Title", Place::fill({102, 0, 240, 0}), quality.title, VALUE.sized(40).aligned(anchor::LEFT));
        // Added in bit order and left empty; setEnemyQualities() writes value n from bit n.
        qualityValues.push_back(&kit::label(row, "Value", Place::right(120, {104, 0}), "", HEADING));
        kit::image(row, "Help", Place::at(anchor::RIGHT, {-8, 0}, Vec2{SMALLEST_TARGET}), kit::icon("info"));
    }
}

} // namespace qorva
