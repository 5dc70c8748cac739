#pragma once

#include "lobby/relics/relic_details.h"
#include "lobby/relics/relic_grid.h"

namespace qorva {

class MainLobby;

/// The player's relics: one is picked to be sold, or two of a kind to be combined.
class Relics : public Component {
public:
    static Relics& build(Widget& parent, MainLobby& lobby);

    void show();

    /// For a relic that has just joined the data store's list.
    void addPurchasedRelic(const UserRelicData& relic);
    void updateRelicTowerAssignment(int relicId, int towerId);
    /// The data store has been filled anew, so the next opening builds the grid again.
    void forgetGrid() { hasRenderedBefore = false; }

    /// From a sale or combination's request to the end of its animation.
    bool isBusy() const { return busy; }

private:
    void layOutSidePanel(Widget& panel);
    void layOutOneRelicPanel(Widget& panel);
    void layOutCombinePanel(Widget& panel);
    void layOutSaleDialog();

    void onTowerAndRelicDataLoaded(const std::string& body);
    void onTowerAndRelicData400();
    void renderPageInitially();
    void checkTutorial();

    void onTouchRelic(Relic& card);
    void select(std::vector<Relic*> cards);
    void showPanelFor(size_t cards);
    void showOneRelicDetails(const UserRelicData& relic);
    void showTwoRelicsDetails(const UserRelicData& first, const UserRelicData& second);

    void onSellButtonPressed();
    void onCloseConfirmSellModal();
    void onConfirmSellRelic();
    void onSellRelic(const std::string& body);
    void onSellRelic400();
    Routine AnimateSoldRelic(Relic* card);

    void onCombineButtonPressed();
    void onCombineRelic(const std::string& body);
    void onCombineRelic400();
    Routine AnimateCombinedRelics(Relic* first, Relic* second, UserRelicData combined);

    void setBusy(bool value);
    void failWith(const std::string& message);
    void giveUp(Relic& card);
    Routine SpinAway(std::vector<Relic*> cards);

    MainLobby* mainLobby = nullptr;
    Widget* loadingIcon = nullptr;
    std::vector<Relic*> selectedRelics;
    bool busy = false;
    bool hasRenderedBefore = false;

    Widget* content = nullptr;
    RelicGrid* grid = nullptr;
    Widget *mainDescription = nullptr, *oneRelicPanel = nullptr, *combinePanel = nullptr;
    RelicDetails oneRelic, twoRelicsCombined, confirmSellRelic;
    Relic *twoRelicsLeft = nullptr, *twoRelicsRight = nullptr;
    Text *sellPrice = nullptr, *confirmSellPrice = nullptr;
    Button *sellButton = nullptr, *combineButton = nullptr;
    Widget *saleDialog = nullptr, *saleWarning = nullptr;
};

} // namespace qorva
