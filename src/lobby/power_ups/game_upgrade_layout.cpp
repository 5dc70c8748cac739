/*
 * Builds a power-up's row and the header band above the rows. Both take their horizontal positions
 * from the same constants and `tierWidth`, so a change to one has to suit the other. `build`
 * stores the item before it makes the points, since their number comes from it, and
 * `endAnimations` then shows the ones already earned.
 */
#include "art/kit.h"
#include "core/records/power_up_tiers.h"
#include "core/records/tables.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "lobby/power_ups/game_upgrade.h"

namespace qorva {
namespace {

using namespace theme;

constexpr float POINTS_LEFT = 145, POINTS_Y = -82, POINT_HEIGHT = 38, POINT_GAP = 8;
// On a screen 1920 wide a tier takes 270; at 2420 it takes 270 + 500 / 5 = 370.
constexpr float NARROWEST_SCREEN = 1920, TIER_WIDTH = 270, TIER_GAP = 22;
constexpr int MOST_POINTS_PER_TIER = 7;
constexpr std::array<Color, tiers::COUNT> TIER_COLORS{GREEN, Color::hex(0x22C7E0), PURPLE, RED, GOLD};

/// The tiers share out what a wider screen adds.
float tierWidth() { return TIER_WIDTH + (screen().size.x - NARROWEST_SCREEN) / tiers::COUNT; }

} // namespace

Sprite powerUpIcon(int id) {
    // Ids are one above the `PowerUp` constants. Raising a negative id to 0 first keeps the
    // subtraction from overflowing.
    const int index = std::max(id, 0) - 1;
    const bool hasOwn =
        (index >= PowerUp::EXTRA_LIVES && index <= PowerUp::TELEPORT_RECHARGE) || index == PowerUp::STARTING_SHARDS;
    return kit::icon(hasOwn ? fmt::format("powerup_{}", id) : "power_point");
}

void GameUpgrade::buildHeader(Widget& parent, const Place& place) {
    Widget& header = parent.addWidget("ListHeader", place);
    for (size_t tier = 0; tier < TIER_COLORS.size(); ++tier) {
        const float left = POINTS_LEFT + float(tier) * (tierWidth() + TIER_GAP);
        kit::badge(header, "Tier", Place::left(tierWidth() - POINT_GAP, {left + POINT_GAP / 2, 0}),
                   fmt::format("Level {}+", tiers::FIRST_PLAYER_LEVELS[tier]), TIER_COLORS[tier].darker(0.25f));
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
    // Rounded up, so that the tier index below stays within 0 to 4: 12 levels give 3 a tier, and
    // the last point, index 11, falls in tier 3.
    const int perTier = tiers::pointsPerTier(upgradeInfo);
    if (perTier < 1 || perTier > MOST_POINTS_PER_TIER)
        logLine("Error : pointsToShowPerLevelGroup is not in the range");
    // Without levels `perTier` is 0, but the loop then does not run and nothing is divided by it.
    for (int index = 0; index < tiers::levelCount(upgradeInfo); ++index) {
        const int tier = index / perTier;
        const float spacing = tierWidth() / float(perTier);
        // With 5 points a tier at 1920, the spacing is 54. Point 0 is centred on 145 + 27 = 172
        // and point 5 on 145 + 297 + 22 = 464, half a spacing into the second tier.
        const float x = POINTS_LEFT + spacing * (float(index) + 0.5f) + TIER_GAP * float(tier);
        const Place place =
            Place::around(anchor::TOP_LEFT, {x, POINTS_Y}, {std::max(spacing - POINT_GAP, 2.f), POINT_HEIGHT});
        const Color color = TIER_COLORS.at(size_t(tier));
        kit::shape(widget(), "UpgradePointOff", place, {WELL, color.darker(0.62f), 10})
            .widget()
            .add<Shape>(ShapeStyle{color.darker(0.3f), color, 10, 2.5f});
        Widget& point = kit::shape(widget(), "UpgradePointOn", place, {color.lighter(0.5f), color, 10}).widget();
        point.add<Shape>(ShapeStyle{color.lighter(0.8f), color.darker(0.3f), 10, 3});
        onPoints.push_back(&point);
    }
}

} // namespace qorva
