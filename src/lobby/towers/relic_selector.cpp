/*
 * Lets the player put a relic into one slot of a tower or take it off. show opens the picker for a
 * slot, lists the relics that fit, and compares the highlighted one with the present one. Confirm
 * and remove both go through beginChange, which allows one request at a time and remembers what
 * was asked. The answer is applied from that record and not from the current slot, because the
 * picker may have been closed or reopened meanwhile.
 */
#include "lobby/towers/relic_selector.h"

#include "core/helper.h"
#include "lobby/main_lobby.h"
#include "lobby/relics/relics.h"
#include "lobby/towers/tower_rules.h"
#include "lobby/towers/towers_menu.h"

namespace qorva {

void RelicSelector::Comparison::show(const UserRelicData& relic, int duplicates) const {
    details.show(relic);
    marker->setActive(duplicates > 0);
    diminishingText->setText(Helper::getRelicUpgradeDesc(diminishedBonus(relic, duplicates)));
}

void RelicSelector::show(int tower, int pos) {
    currentTower = tower;
    relicPos = pos;
    // Tells this opening from earlier ones. A request sent in opening 4 and answered in opening 5
    // still changes the relics, but does not close the picker or show an error in it.
    ++opening;
    // A request from a picker that was closed before its answer is not this one's to wait for.
    loadingIcon->setActive(false);
    setActive(true);
    // Lets go of the old card before the grid is filled again, so highlightedRelic does not
    // outlast what it pointed at.
    highlight(nullptr);
    listCandidates();
    showCurrentRelic();
}

void RelicSelector::listCandidates() {
    // A copy, so the erasing below does not touch the player's own relics.
    std::vector<UserRelicData> candidates = ownedRelics();
    std::erase_if(candidates, [this](const UserRelicData& relic) {
        return relic.assignedToTower != Towers::NONE ||
               std::ranges::count(baseRelic(relic.type).applicableTowers, currentTower) == 0;
    });
    grid->fill(candidates);
}

void RelicSelector::showCurrentRelic() {
    const UserRelicData currentlyAssignedRelic = relicInSlot(currentTower, relicPos);
    // An empty slot is recognised by the id of NO_RELIC.
    const bool occupied = currentlyAssignedRelic.id != NO_RELIC.id;
    removeButton->setActive(occupied);
    if (occupied) {
        currentRelic.show(currentlyAssignedRelic, placeAmongDuplicates(currentlyAssignedRelic));
        return;
    }
    currentRelic.details.card->init(NO_RELIC);
    currentRelic.details.upgradeText->setText("");
    currentRelic.details.description->setText("No Relic Set");
    currentRelic.marker->setActive(false);
}

void RelicSelector::onTouchRelic(Relic& card) {
    mainLobby->click();
    // Tapping the highlighted card again clears the choice.
    highlight(&card == highlightedRelic ? nullptr : &card);
}

// Keeps the card, the comparison box, the hint and the confirm button in step; null means nothing
// is chosen. Confirm can be pressed only while a card is highlighted, and onConfirmButtonPressed
// relies on that when it reads the card.
void RelicSelector::highlight(Relic* card) {
    constexpr float UNUSABLE_ALPHA = 0.5f;
    if (highlightedRelic)
        highlightedRelic->deselect();
    highlightedRelic = card;
    selectedRelicBox->setActive(card != nullptr);
    pickHint->setActive(!card);
    confirmButton->setInteractable(card != nullptr);
    confirmButton->widget().alpha = card ? 1 : UNUSABLE_ALPHA;
    if (!card)
        return;
    card->select();
    selectedRelic.show(card->relic, determineDeminishingReturnValue(card->relic, currentTower, relicPos));
}

void RelicSelector::showDiminishingReturnsTooltip() {
    mainLobby->click();
    mainLobby->showNotice(
        "Deminishing Returns",
        "You are allowed to have the same type of Relic on a tower more than once.\n\nHowever for each "
        "duplicate type, the Relic is less effective.");
}

void RelicSelector::onCloseButtonPressed() {
    mainLobby->click();
    hide();
}

// Leaves pending alone: a request already sent still has to be recorded when its answer comes. The
// highlight goes first because it touches a card of the grid.
void RelicSelector::hide() {
    highlight(nullptr);
    grid->clear();
    setActive(false);
}

void RelicSelector::onConfirmButtonPressed() {
    if (const int relicId = highlightedRelic->relic.id; beginChange(relicId))
        mainLobby->serverComm->addRelicToTower(currentTower, relicPos, relicId, handler(&RelicSelector::onSlotChanged),
                                               handler(&RelicSelector::onSlotChange400));
}

void RelicSelector::onRemoveCurrentRelicButtonPressed() {
    // The id of NO_RELIC marks the change as a removal, which onSlotChanged uses to pick the
    // sound.
    if (beginChange(NO_RELIC.id))
        mainLobby->serverComm->removeRelicFromTower(currentRelic.details.card->relic.id,
                                                    handler(&RelicSelector::onSlotChanged),
                                                    handler(&RelicSelector::onSlotChange400));
}

// Returns false while an earlier request is out, even one from a previous opening, and the press
// is then ignored without a click.
bool RelicSelector::beginChange(int relicId) {
    if (pending)
        return false;
    pending = Change{currentTower, relicPos, relicId, opening};
    mainLobby->click();
    loadingIcon->setActive(true);
    return true;
}

void RelicSelector::onSlotChanged(const std::string& body) {
    // Not `readReply`: a refusal without a message has its own text here.
    const auto reply = fromJson<ApplyRelicToTowerResponse>(body).value_or(ApplyRelicToTowerResponse{});
    if (!reply.succeeded()) {
        // Returns with pending still set, since onSlotChange400 takes it and checks the opening
        // itself.
        onSlotChange400(reply.errorMessage);
        return;
    }
    const Change change = std::exchange(pending, std::nullopt).value();
    // The server has made the change, so the towers and the relics show it whether or not its picker is still open.
    mainLobby->audioManager->Play(change.relicId == NO_RELIC.id ? LobbyAudio::REMOVE_RELIC_FROM_TOWER
                                                                : LobbyAudio::ADD_RELIC_TO_TOWER);
    // The old relic must be released first. The other way round, looking up the slot could find
    // the new relic and take it off again. For an empty slot or a removal, the id of NO_RELIC
    // matches no owned relic and assign does nothing.
    assign(relicInSlot(change.tower, change.pos).id, Towers::NONE, NO_RELIC.towerPosition);
    assign(change.relicId, change.tower, change.pos);
    mainLobby->towersMenu->animateSlot(change.tower, change.pos);
    if (!isOpenFor(change))
        return;
    loadingIcon->setActive(false);
    hide();
}

void RelicSelector::onSlotChange400(const std::string& message) {
    // With nothing pending this yields opening 0, which matches no shown picker since show counts
    // from 1, so no notice appears.
    const Change change = std::exchange(pending, std::nullopt).value_or(Change{});
    if (!isOpenFor(change))
        return;
    loadingIcon->setActive(false);
    mainLobby->showNotice("Oh No :(", message.empty() ? "Unable to apply the Relic to the tower" : message);
}

bool RelicSelector::isOpenFor(const Change& change) const { return isActive() && change.opening == opening; }

void RelicSelector::assign(int relicId, int tower, int pos) {
    // Finds the entry in the player's own list and changes it in place, so later lookups of the
    // slot see the new state.
    const auto owned = std::ranges::find(ownedRelics(), relicId, &UserRelicData::id);
    if (owned == ownedRelics().end())
        return;
    owned->assignedToTower = tower;
    owned->towerPosition = pos;
    mainLobby->relics->updateRelicTowerAssignment(relicId, tower);
}

} // namespace qorva
