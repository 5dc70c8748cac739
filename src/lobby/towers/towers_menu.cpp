/*
 * Runs the page that shows one tower at a time, with its level, its relic slots and the bonuses
 * they give. `show` requests the data unless it is already loaded, and `renderPage` checks it
 * before anything is drawn. The display methods then read the data store afresh through
 * `currentTowerId`, so a change goes into the store first and is drawn after. Upgrading runs from
 * the dialog through the server to an animation of the experience bar, and a changed relic is
 * swapped in by a routine for its slot.
 */
#include "lobby/towers/towers_menu.h"

#include "art/models.h"
#include "lobby/main_lobby.h"
#include "lobby/player_bar/user_info.h"
#include "lobby/relics/card_motion.h"
#include "lobby/relics/relics.h"
#include "lobby/towers/bonus_stat.h"
#include "lobby/towers/relic_selector.h"

namespace qorva {
namespace {

AllTowerAndRelicData& towerData() { return dataStore().allTowerAndRelicData; }

/// The experience that the bar gains in a frame, so that it fills in two seconds at most.
float fillStep(float gap) {
    // A gap of 600 is filled in steps of 600 / 120 = 5. A gap of 100 gives 100 / 30, rounded up to
    // 4 quarters, so 1 a frame for 100 frames. Rounding up keeps the step above zero for any
    // positive gap, without which the bar would never fill.
    constexpr float FRAMES = 120, FINEST = 0.25f;
    return gap > FRAMES ? gap / FRAMES : std::ceil(gap / (FRAMES * FINEST)) * FINEST;
}

} // namespace

void TowersMenu::show() {
    if (dataStore().allTowerAndRelicDataLoaded) {
        renderPage();
        return;
    }
    // Hidden while the request is out, so that nothing can be tapped before there is data behind
    // it.
    content->setActive(false);
    loadingIcon->setActive(true);
    mainLobby->serverComm->getTowerAndRelicData(handler(&TowersMenu::onTowerAndRelicDataLoaded),
                                                handler(&TowersMenu::onTowerAndRelicData400));
}

void TowersMenu::onTowerAndRelicDataLoaded(const std::string& body) {
    loadingIcon->setActive(false);
    // A reply that cannot be stored is handled like a request that failed.
    if (!storeTowerAndRelicData(body)) {
        onTowerAndRelicData400();
        return;
    }
    mainLobby->relics->forgetGrid();
    renderPage();
}

// Serves a failed request, a reply that cannot be stored and data that does not fit. The content
// is hidden in each case, so the message's action closes the menu.
void TowersMenu::onTowerAndRelicData400() {
    loadingIcon->setActive(false);
    mainLobby->showFailure(*this, "Unable to load the tower data",
                           [this] { mainLobby->onTowersMenuCloseButtonPressed(); });
}

void TowersMenu::renderPage() {
    const bool fits = towersFit(towerData());
    content->setActive(fits);
    if (!fits) {
        // Makes the next `show` ask the server again instead of drawing the same data.
        dataStore().allTowerAndRelicDataLoaded = false;
        onTowerAndRelicData400();
        return;
    }
    // The size is compared first, because `tower()` throws on an index past the end. Stepping also
    // brings such an index back into range: from 12 with 10 entries, (12 + 1 + 10) % 10 = 3.
    if (currentTowerId >= std::ssize(towerData().towerDetails) || tower().id == Towers::NONE)
        stepToTower(1);
    displayTowerInfo();
    updateBonusStats();
    // The reply may come after the player has left the menu, and the tutorial must not start over
    // another page.
    if (isActive() && mainLobby->shouldShowStep(TutorialStep::TOWER_TUTORIAL))
        mainLobby->showTutorialStep(TutorialStep::TOWER_EXPLAIN_1);
}

const TowerDetails& TowersMenu::tower() const { return towerData().towerDetails.at(size_t(currentTowerId)); }

// Computed anew at each call, so it is right as soon as the store's experience changes.
TowerProgress TowersMenu::progress() const { return {tower(), towerData().towerExperience.at(size_t(currentTowerId))}; }

void TowersMenu::displayTowerInfo() {
    // Otherwise the bar's animation would go on writing the earlier tower's experience over the
    // one now shown.
    levelUpRoutine.stop();
    displayTowerMainDetails();
    towerImage->sprite = towerPortrait(currentTowerId);
    displayRelics();
}

void TowersMenu::displayRelics() {
    for (int pos = 0; pos < RELIC_SLOTS; ++pos)
        setRelicDetails(pos);
}

void TowersMenu::displayTowerMainDetails() {
    const TowerProgress now = progress();
    towerName->setText(tower().title);
    description->setText(tower().longDescription);
    levelText->setText(std::to_string(now.level));
    displayExperience(float(now.earned), now.span);
    upgradeLabel->setText(now.isMaxLevel ? "MAX LEVEL" : fmt::format("Lvl {} Upgrade", now.level + 1));
    upgradeCost->setText(now.isMaxLevel ? "-" : std::to_string(now.costToUpgrade));
    // This also turns the button on again after `doTowerUpgrade` has turned it off.
    upgradeButton->setInteractable(!now.isMaxLevel);
}

// `earned` has fractions while the bar is animated: 12.25 of 40 reads "13 / 40". A span of 0
// leaves the bar empty rather than dividing by it.
void TowersMenu::displayExperience(float earned, int span) {
    expText->setText(fmt::format("{:.0f} / {}", std::ceil(earned), span));
    expBar->setValue(span > 0 ? earned / float(span) : 0);
}

void TowersMenu::setRelicDetails(int pos) {
    Relic& card = *allRelics.at(size_t(pos));
    card.lockedLevel = tower().unlockRuneLevels.at(size_t(pos));
    card.isAvailable = progress().level >= card.lockedLevel;
    card.isLocked = !card.isAvailable;
    card.init(relicInSlot(currentTowerId, pos));
    // The cards are shared by all towers, so a locked slot gets an empty action to replace the one
    // an earlier tower may have left. With an unlock level of 10, a tower at level 9 is locked and
    // one at 10 can be tapped.
    card.setTapAction(card.isAvailable ? [this, pos] { openRelicSelectorMenu(pos); } : kit::Action{});
}

void TowersMenu::updateBonusStats() {
    float sum = 0;
    for (BonusStat* line : bonusStats)
        sum += line->updateDisplay(currentTowerId);
    noBonusStatsMessage->setActive(sum <= 0);
}

void TowersMenu::refreshBonusStats() {
    if (content->isActive())
        updateBonusStats();
}

void TowersMenu::showBonusStatsTooltip() {
    mainLobby->click();
    mainLobby->modalMessage->show(
        "Bonus Stats",
        "Bonus Stats are awarded to your towers based on the Relics you have applied to your towers.\n\nAdditional "
        "Bonus Stats are applied based on what upgrades you have selected in your profile.",
        "Ok", handler(&TowersMenu::closeModal));
}

// Closes the help text and the upgrade's failure messages alike. The redraw is what makes the
// upgrade button usable again after a failed upgrade.
void TowersMenu::closeModal() {
    mainLobby->click();
    displayTowerInfo();
    mainLobby->modalMessage->hide();
}

void TowersMenu::viewNeighbour(int direction) {
    mainLobby->click();
    stepToTower(direction);
    displayTowerInfo();
    updateBonusStats();
}

// Adding `count` keeps the sum from going negative: from 0 back by one among 10 entries is 9 % 10
// = 9. Gaps are skipped, and the loop ends because `towersFit` found at least one tower. With just
// one, it comes round to the same tower.
void TowersMenu::stepToTower(int direction) {
    const int count = int(towerData().towerDetails.size());
    do
        currentTowerId = (currentTowerId + direction + count) % count;
    while (tower().id == Towers::NONE);
}

void TowersMenu::openRelicSelectorMenu(int pos) {
    mainLobby->click();
    relicSelector->show(currentTowerId, pos);
}

void TowersMenu::animateSlot(int tower, int pos) {
    // A tower that is not on show needs no animation, as its slots are read from the store when it
    // is next displayed.
    if (tower != currentTowerId)
        return;
    RoutineHandle& routine = slotRoutines.at(size_t(pos));
    // Two routines on one card would both be changing its size.
    routine.stop();
    routine = start(AnimateSlot(pos));
}

// Covers the slots only; the experience bar's animation does not count as busy.
bool TowersMenu::isBusy() const { return std::ranges::any_of(slotRoutines, &RoutineHandle::running); }

Routine TowersMenu::AnimateSlot(int pos) {
    Object* card = &allRelics.at(size_t(pos))->object();
    co_await ShrinkAway(card);
    // The content changes while the card is shrunk away, so the swap is not seen. It is read for
    // the tower on show at that moment, which may have changed during the wait.
    setRelicDetails(pos);
    updateBonusStats();
    co_await GrowIn(card);
}

void TowersMenu::onClickUpgradeTowerButton() {
    if (dataStore().numCurrenciesAnimating > 0)
        return;
    mainLobby->click();
    // There is a next level to name, since the button is off at the highest one.
    const int level = progress().level;
    questionText->setText(
        fmt::format("Would you like to upgrade your {} from level {} to {}?", tower().title, level, level + 1));
    explanationText->setText(
        fmt::format("Upgrading your {0} allows you to add more Relics to it making it more powerful.  You "
                    "automatically gain one Tower Experience for every {0} you build during game play.",
                    tower().title));
    costText->setText(upgradeCost->text());
    upgradePicture->sprite = towerImage->sprite;
    upgradeDialog->setActive(true);
}

void TowersMenu::hideTowerUpgradeModal() {
    mainLobby->click();
    upgradeDialog->setActive(false);
}

void TowersMenu::doTowerUpgrade() {
    mainLobby->click();
    const int cost = progress().costToUpgrade;
    // Too little gold ends it here without a request, and the dialog stays open under the message.
    if (dataStore().gold < cost) {
        mainLobby->modalMessage->show("Oh No :(", "You do not have enough gold to upgrade the tower", "Ok",
                                      handler(&TowersMenu::closeModal));
        return;
    }
    setUpgradePending(true);
    // Stays off until the next `displayTowerInfo`, which comes at the end of the animation or when
    // a failure message is closed.
    upgradeButton->setInteractable(false);
    mainLobby->serverComm->upgradeTower(currentTowerId, cost, handler(&TowersMenu::onUpgradeTowerLoaded),
                                        handler(&TowersMenu::onUpgradeTower400));
}

void TowersMenu::onUpgradeTowerLoaded(const std::string& body) {
    setUpgradePending(false);
    const auto reply = readReply<UpgradeTowerResponse>(body);
    if (!reply.succeeded()) {
        mainLobby->modalMessage->show("Oh no :(", reply.errorMessage, "Ok", handler(&TowersMenu::closeModal));
        return;
    }
    // A negative cost would add gold instead of taking it, and a shorter list would leave
    // `progress` without an entry for some towers.
    if (reply.costToUpgrade < 0 || reply.towerExperience.size() < towerData().towerExperience.size()) {
        onUpgradeTower400();
        return;
    }
    mainLobby->audioManager->Play(LobbyAudio::UPGRADE_TOWER);
    mainLobby->userInfo->updateGoldWithAnimation(-reply.costToUpgrade, true);
    upgradeDialog->setActive(false);
    // The store has the new experience from here on, but the level and the cost on the page keep
    // their old values until the animation ends.
    towerData().towerExperience = reply.towerExperience;
    levelUpRoutine = start(AnimateTowerLevelUp(reply.currentExpInThisLevel, reply.totalExpForLevel));
}

void TowersMenu::onUpgradeTower400() {
    setUpgradePending(false);
    mainLobby->modalMessage->show("Oh No :(", "Unable to upgrade the tower", "Ok", handler(&TowersMenu::closeModal));
}

// With the dialog's buttons off, no second upgrade can be sent from it while one is under way.
void TowersMenu::setUpgradePending(bool pending) {
    upgradeSpinner->setActive(pending);
    for (Button* button : dialogButtons)
        button->setInteractable(!pending);
}

Routine TowersMenu::AnimateTowerLevelUp(int earned, int span) {
    // From 30 of 50 the gap is 20, filled by 0.25 a frame in 80 frames. `min` makes the last step
    // land on the gap exactly, and a gap of 0 or less goes straight to the final redraw.
    const float gap = float(span) - float(earned);
    for (float gained = 0; gained < gap;) {
        gained = std::min(gap, gained + fillStep(gap));
        displayExperience(float(earned) + gained, span);
        co_await nextFrame();
    }
    displayTowerInfo();
}

} // namespace qorva
