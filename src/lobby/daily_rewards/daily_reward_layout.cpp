/*
 * Builds the card of a calendar cell and hands its parts to the `DailyReward` on it. The texts and
 * the icon stay empty until `init` fills them in. Siblings are drawn in the order they are added,
 * so the order of the calls decides what covers what.
 */
#include "core/records/tables.h"
#include "lobby/daily_rewards/daily_reward.h"

namespace qorva {
namespace {

using namespace theme;

constexpr float DAY_HEIGHT = 64;

Color backgroundOf(const Reward& reward, bool upperRow) {
    return (reward.rewardType == RewardType::RELIC ? GOLD : upperRow ? PURPLE : BLUE).darker(0.12f);
}

} // namespace

DailyReward& DailyReward::build(Widget& row, const Reward& reward, bool upperRow,
                                std::function<void(DailyReward&)> onTap) {
    Widget& card = kit::card(row, fmt::format("{}Reward{}", upperRow ? "Upper" : "Lower", reward.day),
                             Place::sized(SIZE), backgroundOf(reward, upperRow));
    auto& cell = card.add<DailyReward>();
    cell.upperRow = upperRow;
    // The tap is passed on whatever the cell's state, so `onTap` has to check whether the reward
    // can be claimed.
    kit::tappable(card, [&cell, onTap = std::move(onTap)] { onTap(cell); });
    cell.dayText = &kit::label(card, "Day", Place::top(DAY_HEIGHT, {0, -DAY_HEIGHT - 4}), "", HEADING);

    const Vec2 middle{0, 58};
    // Reaches 5 beyond the card on every side, with a radius larger by the same 5 to keep the
    // corners parallel.
    cell.focus = &kit::shape(card, "Focus", Place::fill(-5), {WHITE, TEXT_GOLD, CARD_RADIUS + 5, 8}).widget();
    kit::image(*cell.focus, "Rays", Place::around(anchor::CENTER, middle, Vec2{204}), kit::icon("rays"));
    cell.icon = &kit::image(card, "Icon", Place::around(anchor::CENTER, middle, Vec2{160}), {});
    cell.amountText = &kit::label(card, "Amount", Place::bottom(64, {16, 70}), "", TITLE.sized(56));
    cell.collectIcon = kit::badge(card, "Collect", Place::at(anchor::BOTTOM, {0, 16}, {210, 52}), "Collect", GREEN)
                           .widget()
                           .parentWidget();

    // Added last, so that the stamp's half-clear ink and its tick cover the rest of the card.
    cell.clearIcon =
        &kit::shape(card, "Stamp", Place::sized(SIZE), {.top = INK.withAlpha(0.5f), .radius = CARD_RADIUS}).widget();
    kit::image(*cell.clearIcon, "Tick", Place::around(anchor::CENTER, middle, Vec2{190}), kit::icon("check"));
    return cell;
}

} // namespace qorva
