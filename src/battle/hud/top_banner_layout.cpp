/*
 * Builds the strip at the top of the battle screen: a panel with a row of four counters, each an
 * icon beside a value text. One helper makes each counter, and its two pointers are then stored in
 * the banner component, which reaches the widgets through them later. The texts start out empty.
 */
#include "battle/hud/hud_style.h"
#include "battle/hud/top_banner.h"

namespace qorva {
namespace {

struct Counter {
    Widget* icon;
    Text* value;
};

Counter addCounter(Widget& banner, const std::string& name, const char* icon, float width, Color color) {
    Widget& slot = banner.addWidget(name, Place::sized({width, hud::TOP_ROW}));
    kit::well(slot, "Well", Place::fill({30, 16, 0, 16}));
    return {
        &kit::image(slot, name + "Icon", Place::at(anchor::LEFT, {0, 0}, {68, 68}), kit::icon(icon)).widget(),
        &kit::label(slot, name + "Value", Place::fill({72, 16, 10, 16}), "", theme::VALUE.sized(42).colored(color))};
}

} // namespace

TopBanner& TopBanner::build(Widget& parent, BattleScene& battle) {
    Widget& root = kit::panel(parent, "TopBanner", Place::at(anchor::TOP, {0, -hud::EDGE}, {900, hud::TOP_ROW}));
    auto& banner = root.add<TopBanner>(battle);
    Widget& counters = kit::row(root, "Counters", Place::fill(), 14);

    // The four widths add up to 820 in a panel 900 wide, which leaves 80 for the gaps of the row.
    const Counter gold = addCounter(counters, "Gold", "gold", 230, theme::TEXT_GOLD);
    const Counter time = addCounter(counters, "Time", "hourglass", 170, theme::WHITE);
    const Counter lives = addCounter(counters, "Lives", "heart", 170, theme::WHITE);
    const Counter score = addCounter(counters, "Score", "trophy", 250, theme::WHITE);
    // Tying both sides copies icon and text in pairs, so the order within the two ties must match.
    std::tie(banner.goldCoinIcon, banner.goldText) = std::tie(gold.icon, gold.value);
    std::tie(banner.timeHolder, banner.timeText) = std::tie(time.icon, time.value);
    std::tie(banner.livesHeartIcon, banner.livesText) = std::tie(lives.icon, lives.value);
    std::tie(banner.trophyIcon, banner.scoreText) = std::tie(score.icon, score.value);
    return banner;
}

} // namespace qorva
