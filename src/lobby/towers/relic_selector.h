#pragma once

#include "lobby/relics/relic_details.h"
#include "lobby/relics/relic_grid.h"

namespace qorva {

class MainLobby;

/// Chooses the relic for one slot of a tower, or takes the present one off.
class RelicSelector : public Component {
public:
    static RelicSelector& build(Widget& parent, MainLobby& lobby);

    void show(int tower, int pos);

private:
    /// A relic, with what is left of its bonus when the tower has others like it.
    struct Comparison {
        RelicDetails details;
        Widget* marker = nullptr;
        Text* diminishingText = nullptr;

        void show(const UserRelicData& relic, int duplicates) const;
    };

    /// A request that is out: a slot, the relic it is to hold, and the opening of the picker that sent it.
    struct Change {
        int tower = 0, pos = 0, relicId = 0, opening = 0;
    };

    Comparison layOutComparison(Widget& box);

    void listCandidates();
    void showCurrentRelic();
    void onTouchRelic(Relic& card);
    void highlight(Relic* card);
    void showDiminishingReturnsTooltip();
    void onCloseButtonPressed();
    void hide();

    void onConfirmButtonPressed();
    void onRemoveCurrentRelicButtonPressed();
    bool beginChange(int relicId);
    void onSlotChanged(const std::string& body);
    void onSlotChange400(const std::string& message);
    void assign(int relicId, int tower, int pos);
    /// The picker that sent it is the one on screen.
    bool isOpenFor(const Change& change) const;

    MainLobby* mainLobby = nullptr;
    Widget* loadingIcon = nullptr;
    int currentTower = 0, relicPos = 0;
    /// Counts the times it has been shown.
    int opening = 0;
    Relic* highlightedRelic = nullptr;
    std::optional<Change> pending;

    RelicGrid* grid = nullptr;
    Comparison currentRelic, selectedRelic;
    Widget *selectedRelicBox = nullptr, *pickHint = nullptr;
    Button *confirmButton = nullptr, *removeButton = nullptr;
};

} // namespace qorva
