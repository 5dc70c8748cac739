#include "art/kit.h"
#include "core/records/power_up_tiers.h"
#include "core/records/tables.h"
#include "engine/log.h"
#include "lobby/power_ups/game_upgrade.h"

namespace qorva {
namespace {

using namespace theme;

constexpr float POINTS_LEFT = 145, POINTS_Y = -82, POINT_HEIGHT = 38, POINT_GAP = 8;
constexpr float TIER_WIDTH = 270, TIER_GAP = 22;
constexpr int MOST_POINTS_PER_TIER = 7;

} // namespace

Sprite powerUpIcon(int id) {
    const int index = std::max(id, 0) - 1;
    const bool hasOwn =
        (index >= PowerUp::EXTRA_LIVES && index <= PowerUp::TELEPORT_RECHARGE) || index == PowerUp::STARTING_SHARDS;
    return kit::icon(hasOwn ? fmt::format("powerup_{}", id) : "power_point");
}

void GameUpgrade::buildHeader(Widget& parent, const Place& place) {
    Widget& header = parent.addWidget("ListHeader", place);
    float left = POINTS_LEFT;
    for (const int level : tiers::FIRST_PLAYER_LEVELS) {
        kit::badge(header, "Tier", Place::left(TIER_WIDTH - POINT_GAP, {left + POINT_GAP / 2, 0}),
                   fmt::format("Level {}+", level), SLATE);
        left += TIER_WIDTH + TIER_GAP;
    }
}

GameUpgrade& GameUpgrade::build(Widget& list, GameCustomizations& tab, GameUpgradeItem item) {
    Widget& root = kit::card(list, fmt::format("GameUpgrade{}", item.id), Place::top(122));
    auto& row = root.add<GameUpgrade>();
    row.customizations = &tab;
    kit::image(root, "Icon", Place::at(anchor::LEFT, {22, 0}, {100, 100}), powerUpIcon(item.id));
    kit::label(root, "TitleValue", Place::top(50, {POINTS_LEFT + 6, 8, 260, 0}), item.title,
               VALUE.sized(38).aligned(anchor::LEFT));
    kit::button(root, "ViewButton", Place::at(anchor::RIGHT, {-18, 0}, {190, 90}), "View", kit::Tone::Blue,
                row.handler(&GameUpgrade::onViewButtonPressed));
    row.upgradeInfo = std::move(item);
    row.buildPoints();
    row.endAnimations();
    return row;
}

void GameUpgrade::buildPoints() {
    const int perTier = tiers::pointsPerTier(upgradeInfo);
    if (perTier < 1 || perTier > MOST_POINTS_PER_TIER)
        logLine("Error : pointsToShowPerLevelGroup is not in the range");
    for (int index = 0; index < tiers::levelCount(upgradeInfo); ++index) {
        const float spacing = TIER_WIDTH / float(perTier);
        const float x = POINTS_LEFT + spacing * (float(index) + 0.5f) + TIER_GAP * float(index / perTier);
        const Place place =
            Place::around(anchor::TOP_LEFT, {x, POINTS_Y}, {std::max(spacing - POINT_GAP, 2.f), POINT_HEIGHT});
        kit::shape(widget(), "UpgradePointOff", place, {WELL, PANEL, 10});
        Widget& point =
            kit::shape(widget(), "UpgradePointOn", place, {GREEN.lighter(0.4f), GREEN.darker(0.1f), 10}).widget();
        point.add<Shape>(ShapeStyle{GREEN.lighter(0.7f), GREEN.darker(0.4f), 10, 3});
        onPoints.push_back(&point);
    }
}

} // namespace qorva
