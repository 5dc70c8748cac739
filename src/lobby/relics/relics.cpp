/*
 * Runs the relic screen: loading, selection, selling and combining. Each change of selection goes
 * through select, which also picks the side panel. A sale or combination sets the busy state and
 * sends a request; its reply clears the selection, updates the data store at once, and lets an
 * animation bring the grid up to date before the busy state ends.
 */
#include "lobby/relics/relics.h"

#include "lobby/main_lobby.h"
#include "lobby/player_bar/currency_animator.h"
#include "lobby/relics/card_motion.h"

namespace qorva {
namespace {

void showWithTower(Relic& card, const UserRelicData& relic) {
    card.init(relic);
    card.showTowerIcon();
}

void showWithTower(const RelicDetails& details, const UserRelicData& relic) {
    details.show(relic);
    details.card->showTowerIcon();
}

} // namespace

void Relics::show() {
    select({});
    // Without data the content stays hidden until the reply. With data, the grid is kept if it was
    // filled before and only its tower icons are refreshed; otherwise it is filled from the store.
    if (!dataStore().allTowerAndRelicDataLoaded) {
        content->setActive(false);
        loadingIcon->setActive(true);
        mainLobby->serverComm->getTowerAndRelicData(handler(&Relics::onTowerAndRelicDataLoaded),
                                                    handler(&Relics::onTowerAndRelicData400));
    } else if (hasRenderedBefore) {
        grid->showTowerIcons();
        checkTutorial();
    } else {
        renderPageInitially();
    }
}

void Relics::onTowerAndRelicDataLoaded(const std::string& body) {
    loadingIcon->setActive(false);
    // The screen was opened twice before the first answer came.
    if (dataStore().allTowerAndRelicDataLoaded && content->isActiveSelf())
        return;
    if (storeTowerAndRelicData(body))
        renderPageInitially();
    else
        onTowerAndRelicData400();
}

void Relics::onTowerAndRelicData400() {
    loadingIcon->setActive(false);
    mainLobby->showFailure(*this, "Unable to load the relic data", [this] { mainLobby->onRelicsCloseButtonPressed(); });
}

void Relics::renderPageInitially() {
    hasRenderedBefore = true;
    content->setActive(true);
    grid->fill(ownedRelics());
    checkTutorial();
}

void Relics::checkTutorial() {
    // The reply may arrive when the screen is no longer active, and then no step is shown.
    if (isActive() && mainLobby->shouldShowStep(TutorialStep::RELIC_TUTORIAL))
        mainLobby->showTutorialStep(TutorialStep::RELIC_EXPLAIN_1);
}

void Relics::addPurchasedRelic(const UserRelicData& relic) {
    // A grid not yet filled, or forgotten, picks the relic up from the store when it is next
    // filled.
    if (!dataStore().allTowerAndRelicDataLoaded || !hasRenderedBefore)
        return;
    grid->addRelic(relic);
    grid->sortRelics();
}

// Changes the card's record only; its icon follows when show next calls showTowerIcons.
void Relics::updateRelicTowerAssignment(int relicId, int towerId) {
    if (Relic* card = grid->find(relicId))
        card->relic.assignedToTower = towerId;
}

void Relics::onTouchRelic(Relic& card) {
    if (card.isAnimatingOut)
        return;
    mainLobby->click();
    // Works on a copy, since select still needs the old list to deselect its cards. Touching A
    // gives {A}, and touching it again gives {}. From {A}, a matching B gives {A, B} and any other
    // card C gives {C}. From {A, B}, touching A leaves {B}, and a third card replaces both.
    std::vector<Relic*> cards = selectedRelics;
    if (std::erase(cards, &card) == 0) {
        if (cards.size() != 1 || !canCombine(cards.front()->relic, card.relic))
            cards.clear();
        cards.push_back(&card);
    }
    select(std::move(cards));
}

void Relics::select(std::vector<Relic*> cards) {
    // Old cards are deselected before the new ones are selected, so a card in both lists ends up
    // selected. The old pointers are used here, so the selection must be cleared before its cards
    // are destroyed.
    for (Relic* card : selectedRelics)
        card->deselect();
    selectedRelics = std::move(cards);
    for (Relic* card : selectedRelics)
        card->select();

    showPanelFor(selectedRelics.size());
    if (selectedRelics.size() == 1)
        showOneRelicDetails(selectedRelics[0]->relic);
    else if (selectedRelics.size() == 2)
        showTwoRelicsDetails(selectedRelics[0]->relic, selectedRelics[1]->relic);
}

void Relics::showPanelFor(size_t cards) {
    mainDescription->setActive(cards == 0);
    oneRelicPanel->setActive(cards == 1);
    combinePanel->setActive(cards == 2);
}

void Relics::showOneRelicDetails(const UserRelicData& relic) {
    showWithTower(oneRelic, relic);
    sellPrice->setText(culture().number(relicSellPrice(relic)));
}

void Relics::showTwoRelicsDetails(const UserRelicData& first, const UserRelicData& second) {
    showWithTower(*twoRelicsLeft, first);
    showWithTower(*twoRelicsRight, second);
    // The preview takes the record of a relic that is on a tower, so that it shows that tower; the
    // first wins if both are. canCombine has already checked that the next level exists.
    UserRelicData preview = first.assignedToTower != Towers::NONE ? first : second;
    ++preview.level;
    showWithTower(twoRelicsCombined, preview);
}

void Relics::onSellButtonPressed() {
    mainLobby->click();
    const UserRelicData& relic = oneRelic.card->relic;
    showWithTower(confirmSellRelic, relic);
    // Reuses the text of the side panel, so both show the same price.
    confirmSellPrice->setText(sellPrice->text());
    saleWarning->setActive(relic.assignedToTower != Towers::NONE);
    saleDialog->setActive(true);
}

void Relics::onCloseConfirmSellModal() {
    mainLobby->click();
    saleDialog->setActive(false);
}

void Relics::onConfirmSellRelic() {
    setBusy(true);
    saleDialog->setActive(false);
    loadingIcon->setActive(true);
    // The id comes from the card in the dialog, so the relic sold is the one that was confirmed.
    mainLobby->serverComm->sellRelic(confirmSellRelic.card->relic.id, handler(&Relics::onSellRelic),
                                     handler(&Relics::onSellRelic400));
}

void Relics::onSellRelic(const std::string& body) {
    loadingIcon->setActive(false);
    const auto sale = readReply<SellRelicResponse>(body);
    Relic* card = grid->find(sale.relicId);
    // An id that no card holds is treated like a refusal.
    if (!sale.succeeded() || !card) {
        showPanelFor(0);
        onSellRelic400();
        return;
    }
    mainLobby->currencyAnimator->animate(CurrencyAnimator::CurrencyType::GoldCoin, sale.sellPrice);
    mainLobby->audioManager->Play(LobbyAudio::SELL_RELIC);
    // Must precede the animation, which destroys the card that selectedRelics would still point
    // to.
    select({});
    giveUp(*card);
    start(AnimateSoldRelic(card));
}

void Relics::onSellRelic400() { failWith("Failed to sell relic"); }

Routine Relics::AnimateSoldRelic(Relic* card) {
    const std::vector<Relic*> sold{card};
    co_await SpinAway(sold);
    // Closes the gap and adds an empty cell if the row needs one. With the last relic gone, it
    // removes the cells and shows the message instead.
    grid->sortRelics();
    setBusy(false);
}

void Relics::onCombineButtonPressed() {
    mainLobby->click();
    setBusy(true);
    loadingIcon->setActive(true);
    mainLobby->serverComm->combineRelics(twoRelicsLeft->relic.id, twoRelicsRight->relic.id,
                                         handler(&Relics::onCombineRelic), handler(&Relics::onCombineRelic400));
}

void Relics::onCombineRelic(const std::string& body) {
    loadingIcon->setActive(false);
    const auto reply = readReply<CombineRelicResponse>(body);
    const UserRelicData combined{reply.relicId, reply.relicLevel, reply.relicType, reply.relicAssignedToTower,
                                 reply.relicTowerPosition};
    Relic *first = grid->find(reply.soldRelic1Id), *second = grid->find(reply.soldRelic2Id);
    // Both ids must name different cards, or the same card would be removed twice. The new relic
    // must fit the tables because its bonus and price are looked up there later.
    const bool fits = first && second && first != second && relicFits(combined, dataStore().allTowerAndRelicData);
    if (!reply.succeeded() || !fits) {
        showPanelFor(0);
        onCombineRelic400();
        return;
    }
    mainLobby->audioManager->Play(LobbyAudio::COMBINE_RELIC);
    select({});
    giveUp(*first);
    giveUp(*second);
    // The store is complete from here on; the grid catches up when the animation adds the card.
    ownedRelics().push_back(combined);
    start(AnimateCombinedRelics(first, second, combined));
}

void Relics::onCombineRelic400() { failWith("Failed to combine relics"); }

// `combined` is taken by value because the coroutine goes on after the reply handler's local is
// gone.
Routine Relics::AnimateCombinedRelics(Relic* first, Relic* second, UserRelicData combined) {
    const std::vector<Relic*> used{first, second};
    co_await SpinAway(used);
    Relic& card = grid->addRelic(combined);
    // Sorting comes before the growth, so the card grows in its final place.
    grid->sortRelics();
    co_await GrowIn(&card.object());
    setBusy(false);
}

// Both buttons share one state, so neither request can be started from them while the other is
// under way.
void Relics::setBusy(bool value) {
    busy = value;
    sellButton->setInteractable(!busy);
    combineButton->setInteractable(!busy);
}

void Relics::failWith(const std::string& message) {
    loadingIcon->setActive(false);
    setBusy(false);
    mainLobby->showNotice("Oh No :(", message);
}

// The card stays visible for its animation, but its record leaves the store now and the flag makes
// onTouchRelic ignore it.
void Relics::giveUp(Relic& card) {
    card.isAnimatingOut = true;
    std::erase_if(ownedRelics(), [&](const UserRelicData& owned) { return owned.id == card.relic.id; });
}

// Holds its own copy of the list, which the tween's lambda refers to across suspensions.
Routine Relics::SpinAway(std::vector<Relic*> cards) {
    constexpr float DEGREES_PER_FRAME = 15;
    co_await tween(CARD_MOTION_SECONDS, [&cards](float t) {
        for (Relic* card : cards) {
            card->object().scale = Vec3{1 - t};
            // Turns by a fixed step on each call, so 24 calls make a full turn however long they
            // take.
            card->object().rotation *= euler(0, 0, DEGREES_PER_FRAME);
        }
    });
    // Only now may the cards be destroyed, as each step of the tween uses them.
    for (Relic* card : cards)
        grid->remove(*card);
}

} // namespace qorva
