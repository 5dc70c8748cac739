/*
 * Keeps the list of cards, their order on screen and the number of empty cells in step. Adding or
 * removing a card leaves order and padding as they are until sortRelics runs, which fill does
 * itself.
 */
#include "lobby/relics/relic_grid.h"

namespace qorva {

// Rounds up to whole rows: with 8 columns and 4 rows at least, 17 relics need 3 rows but get 32
// cells, and 33 relics get 40.
int RelicGrid::cellsFor(int relics, int columns, int fewestRows) {
    return relics == 0 ? 0 : columns * std::max(fewestRows, (relics + columns - 1) / columns);
}

void RelicGrid::fill(const std::vector<UserRelicData>& relics) {
    clear();
    for (const UserRelicData& relic : relics)
        addRelic(relic);
    sortRelics();
    scrollView->setPosition(0);
}

void RelicGrid::clear() {
    while (!allRelics.empty())
        remove(*allRelics.back());
}

Relic& RelicGrid::addRelic(const UserRelicData& relic) {
    const bool real = relic.id != NO_RELIC.id;
    Relic& card = buildCard(real ? "RelicCard" : "EmptyCell");
    card.init(relic);
    card.showTowerIcon();
    if (real)
        card.setTapAction([this, &card] { onTouchRelic(card); });
    finishBuilding(card.object());
    return *allRelics.emplace_back(&card);
}

// The reference is dead after this call, so the card leaves the list before its object is
// destroyed.
void RelicGrid::remove(Relic& card) {
    std::erase(allRelics, &card);
    card.setActive(false);
    card.object().destroy();
}

void RelicGrid::sortRelics() {
    // Empty cells have level -1 and sort behind relics, so trimming from the back takes only them.
    std::ranges::stable_sort(allRelics, std::greater{}, [](const Relic* card) {
        return std::pair{card->relic.level, card->relic.type};
    });
    const int relics = int(std::ranges::count_if(allRelics, &Relic::holdsRelic));
    const int cells = cellsFor(relics, columns, fewestRows);
    while (std::ssize(allRelics) > cells)
        remove(*allRelics.back());
    while (std::ssize(allRelics) < cells)
        addRelic(NO_RELIC);

    // Sorting moves pointers only; the objects need their new places too.
    for (size_t place = 0; place < allRelics.size(); ++place)
        allRelics[place]->object().setSiblingIndex(place);
    noRelicsMessage->setActive(relics == 0);
}

Relic* RelicGrid::find(int relicId) const {
    const auto found = std::ranges::find_if(
        allRelics, [&](const Relic* card) { return card->holdsRelic() && card->relic.id == relicId; });
    return found == allRelics.end() ? nullptr : *found;
}

void RelicGrid::showTowerIcons() {
    for (Relic* card : allRelics)
        card->showTowerIcon();
}

} // namespace qorva
