#pragma once

#include "lobby/relics/relic.h"

namespace qorva {

/// A scrolling grid of relic cards, the best first, made up with empty cells to whole rows.
class RelicGrid : public Component {
public:
    /// With no relic in it, the grid shows `whenEmpty` in place of its cells.
    static RelicGrid& build(Widget& parent, const Place& place, int columns, std::string whenEmpty);

    /// Never fewer than `fewestRows`, unless there is no relic at all.
    static int cellsFor(int relics, int columns, int fewestRows = 4);

    std::function<void(Relic&)> onTouchRelic;

    /// Replaces every card, and scrolls to the top.
    void fill(const std::vector<UserRelicData>& relics);
    void clear();

    /// At the end, until the next `sortRelics`.
    Relic& addRelic(const UserRelicData& relic);
    void remove(Relic& card);
    void sortRelics();

    /// Null when no card holds that relic.
    Relic* find(int relicId) const;
    void showTowerIcons();

private:
    Relic& buildCard(std::string name);

    std::vector<Relic*> allRelics;
    int columns = 1;
    /// Four, or as many whole rows as a taller screen shows, so that empty cells reach the grid's foot.
    int fewestRows = 4;
    float cardWidth = 0;
    ScrollView* scrollView = nullptr;
    Widget* noRelicsMessage = nullptr;
};

} // namespace qorva
