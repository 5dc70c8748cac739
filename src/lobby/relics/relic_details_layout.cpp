/*
 * Builds one relic's card with its upgrade and description labels, either stacked or side by side,
 * and returns pointers to the three. Both labels start out empty.
 */
#include "lobby/relics/relic_details.h"

namespace qorva {
namespace {

using namespace theme;

constexpr float BONUS_HEIGHT = 72;
constexpr TextStyle BONUS = TITLE.sized(58).colored(TEXT_GOOD), DESCRIPTION = BODY.sized(36).wrapped();

} // namespace

RelicDetails RelicDetails::buildUpright(Widget& parent, float cardWidth) {
    const float height = Relic::sizeFor(cardWidth).y;
    // The card hangs half its height below the top anchor, so its top edge meets the parent's; the
    // labels then start at the full height plus GAP.
    return {&Relic::build(parent, "Card", cardWidth, anchor::TOP, {0, -height / 2}),
            &kit::label(parent, "Upgrade", Place::top(BONUS_HEIGHT, {0, height + GAP}), "", BONUS),
            &kit::label(parent, "Description", Place::fill({0, height + GAP + BONUS_HEIGHT, 0, 0}), "",
                        DESCRIPTION.aligned(anchor::TOP))};
}

RelicDetails RelicDetails::buildSideways(Widget& parent, float cardWidth) {
    // The extra 0.15 is the gap beside the card: a 220 wide card insets the labels by 253.
    const Insets beside{cardWidth * 1.15f, 0, 0, 0};
    return {
        &Relic::build(parent, "Card", cardWidth, anchor::LEFT, {cardWidth / 2, 0}),
        &kit::label(parent, "Upgrade", Place::span({0, 0.56f}, {1, 1}, beside), "", BONUS.aligned(anchor::BOTTOM_LEFT)),
        &kit::label(parent, "Description", Place::span({0, 0}, {1, 0.54f}, beside), "",
                    DESCRIPTION.aligned(anchor::TOP_LEFT))};
}

} // namespace qorva
