/*
 * Lays out the grid's well, scroll list and empty note, and works out from the well's size how
 * wide a card is and how many rows fill the view.
 */
#include "lobby/page.h"
#include "lobby/relics/relic_grid.h"

namespace qorva {
namespace {

constexpr float SPACING = 16, SIDE_ROOM = 27;

} // namespace

RelicGrid& RelicGrid::build(Widget& parent, const Place& place, int columns, std::string whenEmpty) {
    Widget& well = kit::well(parent, "RelicGrid", place);
    auto& grid = well.add<RelicGrid>();
    grid.columns = columns;
    // One SPACING is added because n cards have n - 1 gaps. A well of 1000 with 8 columns gives
    // floor(962 / 8) - 16 = 104, and 8 cards with 7 gaps take 944 of the 946 available.
    grid.cardWidth = std::floor((well.size().x - 2 * SIDE_ROOM + SPACING) / float(columns)) - SPACING;
    grid.scrollView = &kit::list(well, "RelicList", Place::fill(4), Layout::Kind::Grid, SPACING);
    Layout::Rules& rules = grid.scrollView->content().get<Layout>()->rules;
    rules.columns = columns;
    rules.padding = {0, SPACING};
    // As many whole rows as the view shows: n rows take n cards, n - 1 gaps and the padding at both ends.
    const float row = Relic::sizeFor(grid.cardWidth).y + SPACING;
    grid.fewestRows = std::max(grid.fewestRows, int((grid.scrollView->widget().size().y - SPACING) / row));

    grid.noRelicsMessage = &buildEmptyNote(well, "NoRelicsMessage", kit::icon("chest"), std::move(whenEmpty));
    grid.noRelicsMessage->setWidth(std::min(well.size().x - 2 * theme::PADDING, 1000.f));
    return grid;
}

Relic& RelicGrid::buildCard(std::string name) {
    return Relic::build(scrollView->content(), std::move(name), cardWidth);
}

} // namespace qorva
