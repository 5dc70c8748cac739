/*
 * Builds one stage node from simple shapes: the round middle with its number and stars, a reward
 * tile above and below, and the line to the next node. What is made here starts without content;
 * ArcadeStage::init and SideStage's own methods fill it in later. Widgets made later lie over
 * earlier ones, so the order of the calls decides what covers what.
 */
#include "arcade/arcade_stage.h"
#include "engine/engine.h"

namespace qorva {
namespace {

using namespace theme;

constexpr float PITCH = 310, NODE = 184, SIDE_DISTANCE = 268, SIDE_SIZE = 132;
constexpr float PATH_WIDTH = 34, ROUND = 1000;

/// The path rises and falls a little from stage to stage.
float heightOf(int position) { return 46 * std::sin(float(position) * 1.9f); }

class Beckon : public Component {
    void onUpdate() override { object().scale = Vec3{1 + 0.09f * std::sin(gameTime() * 4.5f)}; }
};

// Draws a line from the node's centre to the given point by placing a bar at the midpoint and
// turning it. For {0, 100} the bar is 100 long, centred on {0, 50} and turned by 90 degrees.
Widget& buildPath(Widget& node, std::string name, Vec2 to) {
    const Place place = Place::around(anchor::CENTER, to / 2.f, {glm::length(to), PATH_WIDTH});
    Widget& path = kit::shape(node, std::move(name), place, {.top = INK.withAlpha(0.8f), .radius = ROUND}).widget();
    path.add<Shape>(ShapeStyle{.top = PAPER, .bottom = GOLD.lighter(0.45f), .radius = ROUND, .inset = 5});
    path.rotation = euler(0, 0, glm::degrees(std::atan2(to.y, to.x)));
    return path;
}

Widget& buildDisc(Widget& parent, std::string name, Color color) {
    Widget& disc =
        kit::shape(parent, std::move(name), Place::fill(), {.top = color.darker(0.45f), .radius = ROUND}).widget();
    disc.add<Shape>(ShapeStyle{.top = color.lighter(0.35f), .bottom = color, .radius = ROUND, .inset = {0, 0, 0, 14}});
    disc.add<Shape>(ShapeStyle{.top = color.lighter(0.75f),
                               .bottom = color.lighter(0.1f),
                               .radius = ROUND,
                               .stroke = 7,
                               .inset = {0, 0, 0, 14}});
    return disc;
}

} // namespace

Sprite SideReward::picture() const {
    constexpr std::array ICONS{"gold", "gems", "golden_ticket"};
    // The icons are picked by distance from GOLD, so their order must follow the reward types.
    // Null stands for no reward or one without an icon.
    return exists() && type <= GOLDEN_TICKET ? kit::icon(ICONS[size_t(type - GOLD)]) : nullptr;
}

SideStage SideStage::build(Widget& node, Side side, kit::Action onClick) {
    const Vec2 offset{0, side == Side::Top ? SIDE_DISTANCE : -SIDE_DISTANCE};
    const Place tile = Place::around(anchor::CENTER, offset, Vec2{SIDE_SIZE});
    SideStage made;
    made.root = &node.addWidget("Side", Place::fill());
    // Shortened by half a tile so that the line stops at the tile's edge: 268 * (1 - 66 / 268) =
    // 202.
    made.path = &buildPath(*made.root, "Path", offset * (1 - SIDE_SIZE / 2 / SIDE_DISTANCE));
    made.stage = &made.root->addWidget(node.parent()->name + (side == Side::Top ? "Top" : "Bottom"), tile);

    // The grey tile has no action of its own; the coloured one carries the click.
    made.grayIcon = &kit::button(*made.stage, "Gray", Place::fill(), "", kit::Tone::Slate, {}).addIcon({});
    made.grayIcon->color = WHITE.withAlpha(0.75f);
    made.colored = &kit::button(*made.stage, "Colored", Place::fill(), "", kit::Tone::Gold, std::move(onClick));
    made.icon = &made.colored->addIcon({});
    made.checkmark = &kit::image(*made.root, "Checkmark", tile, kit::icon("check")).widget();
    return made;
}

void SideStage::showType(const SideReward& reward) const {
    icon->sprite = reward.picture();
    grayIcon->sprite = greySprite(icon->sprite);
    // Arcade turns away stages with a type above GOLDEN_TICKET when they arrive, before a node is
    // filled.
    if (!icon->sprite)
        throw std::invalid_argument("Arcade Stage : Cannot find reward type");
    colored->setTone(reward.type == SideReward::GEMS ? kit::Tone::Purple : kit::Tone::Gold);
}

ArcadeStage& ArcadeStage::build(Widget& parent, Arcade& owner, int position) {
    Widget& root = parent.addWidget("Stage" + std::to_string(position), Place::sized({PITCH, 760}));
    auto& stage = root.add<ArcadeStage>();
    stage.arcade = &owner;

    Widget& node = root.addWidget("Node", Place::around(anchor::CENTER, {0, heightOf(position)}, Vec2{NODE}));
    // Nodes stand PITCH apart because the roots are that wide and the list has no gap; a gap there
    // would leave the lines too short. From position 1 to 2 the height goes from about 44 to -28,
    // so the line falls by about 72.
    stage.pathRight = &buildPath(node, "PathRight", {PITCH, heightOf(position + 1) - heightOf(position)});
    // The number is read at the time of the tap, since init sets it after this and may change it
    // for another zone.
    stage.topStage = SideStage::build(node, Side::Top, [&] { owner.showReward(stage.stageNumber, Side::Top); });
    stage.bottomStage =
        SideStage::build(node, Side::Bottom, [&] { owner.showReward(stage.stageNumber, Side::Bottom); });

    stage.invitation =
        &kit::shape(node, "Invitation", Place::fill(-26), {.top = TEXT_GOLD, .radius = ROUND, .softness = 14}).widget();
    stage.invitation->add<Shape>(ShapeStyle{.top = WHITE, .radius = ROUND, .stroke = 7, .inset = 2});
    stage.invitation->add<Beckon>();

    Widget& middle =
        kit::shape(node, "MiddleStage", Place::fill(), {.top = INK, .radius = ROUND, .inset = -5}).widget();
    kit::tappable(middle, [&] { owner.showStageDetails(stage.stageNumber); });
    // The grey disc and its lock come first, to be hidden by the blue disc, while the number comes
    // after both and stays readable on a locked stage.
    Widget& gray = buildDisc(middle, "MiddleGrayBG", Color::hex(0x7785A0));
    kit::image(gray, "Lock", Place::around(anchor::BOTTOM, {0, 14}, {64, 64}), kit::icon("lock"));
    stage.middleBlueBG = &buildDisc(middle, "MiddleBlueBG", BLUE);
    stage.stageNumberText =
        &kit::label(middle, "Number", Place::around(anchor::CENTER, {0, 16}, {140, 100}), "", TITLE.sized(92));

    stage.starContainer = &middle.addWidget("StarContainer", Place::around(anchor::BOTTOM, {0, 8}, {200, 80}));
    for (int i = 0; i < 3; ++i) {
        // The stars stand at -66, 0 and 66, the middle one larger and 18 units lower than its
        // neighbours.
        const Place place =
            Place::around(anchor::CENTER, {float(i - 1) * 66, i == 1 ? -8 : 10}, Vec2{i == 1 ? 88.f : 74.f});
        stage.stars[size_t(i)] = StarSlot::build(*stage.starContainer, place);
    }
    return stage;
}

} // namespace qorva
