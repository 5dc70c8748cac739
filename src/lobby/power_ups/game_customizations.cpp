/*
 * Loads a player's power-ups, shows a row for each with the points still unspent, and applies
 * changes that the server has confirmed. `displayGameCustomizations` shows what is loaded or asks
 * the server, and on success both ways end in `showLoadedTab`. A row's view button opens the
 * panel, which makes the request and hands a successful reply to `onGameUpgradeAdded` or
 * `onGameUpgradeRemoved`; these share `applyChange`. `gameUpgrades` is empty from the start of a
 * load until its reply succeeds, so a failed load is tried again at the next display.
 */
#include "lobby/power_ups/game_customizations.h"

#include "core/records/power_up_tiers.h"
#include "engine/log.h"
#include "lobby/main_lobby.h"
#include "lobby/player_bar/user_info.h"
#include "lobby/power_ups/game_upgrade.h"
#include "lobby/power_ups/upgrade_add_remove_panel.h"
#include "lobby/profile/profile.h"

namespace qorva {
namespace {

// Ids count from 1 and slots from 0, so id 3 goes to slot 2. An id of 0 or past the end changes
// nothing.
template <class T> void setForPowerUp(std::vector<T>& values, int id, T value) {
    // A player without any power-up is sent no values at all.
    values.resize(std::max<size_t>(values.size(), PowerUp::COUNT));
    if (id >= 1 && id <= std::ssize(values))
        values[size_t(id - 1)] = value;
}

/// Keeps the bonuses that the towers menu shows in step with a changed power-up.
void updateTowerData(const GameUpgradeItem& powerUp) {
    AllTowerAndRelicData& towers = dataStore().allTowerAndRelicData;
    const int level = powerUp.currentLevel;
    setForPowerUp(towers.userGameUpgrades, powerUp.id, level);
    // Level 3 takes the value at index 2, and level 0 stores 0. A level above the number of values
    // would make `at` throw; the clamp in `applyChange` rules that out.
    setForPowerUp(towers.baseGameUpgrades, powerUp.id, level > 0 ? powerUp.upgradeValues.at(size_t(level - 1)) : 0.f);
}

} // namespace

void GameCustomizations::displayGameCustomizations(int userId) {
    listing->setPosition(0);
    // A level gained since the load has brought a point.
    if (gameUpgrades && gameUpgrades->userId == userId && ownLevelAtLoad == dataStore().level)
        return showLoadedTab();
    gameUpgrades.reset();
    loadingIcon->setActive(true);
    listing->setActive(false);
    unusedPowerUpPoints->setActive(false);
    profile->setUsername("");
    profile->mainLobby->serverComm->getGameUpgrades(userId, handler(&GameCustomizations::onGameCustomizationsLoaded),
                                                    handler(&GameCustomizations::onGameCustomizations400));
}

void GameCustomizations::onGameCustomizationsLoaded(const std::string& results) {
    auto reply = readReply<GameUpgrades>(results);
    if (!reply.succeeded())
        return onGameCustomizations400();
    // `exchange` empties the list before the old rows go, so it never holds a destroyed row.
    for (const GameUpgrade* row : std::exchange(allGameUpgrades, {}))
        row->object().destroy();
    for (GameUpgradeItem& item : std::exchange(reply.upgrades, {}))
        allGameUpgrades.push_back(&GameUpgrade::build(listing->content(), *this, std::move(item)));
    profile->setUsername(reply.username);
    gameUpgrades = std::move(reply);
    ownLevelAtLoad = dataStore().level;
    listing->setActive(true);
    loadingIcon->setActive(false);
    showLoadedTab();
}

void GameCustomizations::onGameCustomizations400() {
    loadingIcon->setActive(false);
    profile->showLoadFailure("Unable to load your game customizations");
}

void GameCustomizations::showLoadedTab() {
    endAnimations();
    updatePowerupsDisplay();
    // A reply can come after the player has left the tab, and the guide must not start then.
    if (isActive() && profile->mainLobby->shouldShowStep(TutorialStep::PROFILE_TUTORIAL))
        profile->mainLobby->showTutorialStep(TutorialStep::PROFILE_EXPLAIN_4);
}

void GameCustomizations::updatePowerupsDisplay() {
    // Level 12 with 3 bonus points and 10 spent leaves 5. Widening the first term makes the whole
    // sum 64-bit, so it cannot overflow.
    const int64_t unspent =
        int64_t{gameUpgrades->level} + gameUpgrades->bonusPowerups - gameUpgrades->totalPowerupsSpent;
    unusedPowerUpPoints->setActive(unspent > 0);
    powerupsText->setText(std::to_string(unspent));
}

void GameCustomizations::endAnimations() {
    for (GameUpgrade* row : allGameUpgrades)
        row->endAnimations();
}

void GameCustomizations::onGameUpgradeViewed(const GameUpgradeItem& item) {
    profile->mainLobby->click();
    profile->showCloseButton(false);
    upgradeAddRemovePanel->setActive(true);
    upgradeAddRemovePanel->init(item, gameUpgrades.value().userId == dataStore().userId);
}

void GameCustomizations::onCloseGameUpgradePanel(bool playSound) {
    if (playSound)
        profile->mainLobby->click();
    profile->showCloseButton(true);
    upgradeAddRemovePanel->setActive(false);
}

void GameCustomizations::onGameUpgradeAdded(const GameUpgradeChanged& change) {
    profile->mainLobby->audioManager->Play(LobbyAudio::ADD_POWER_UP);
    applyChange(change, 1, &GameUpgrade::addPoint);
}

void GameCustomizations::onGameUpgradeRemoved(const GameUpgradeChanged& change) {
    profile->mainLobby->audioManager->Play(LobbyAudio::REMOVE_POWER_UP);
    applyChange(change, -1, &GameUpgrade::removePoint);
}

// The animation call stores the clamped level in the row, so it has to come before the tower data
// is read from that row. An id without a row is logged, yet the points and gold still follow the
// reply.
void GameCustomizations::applyChange(const GameUpgradeChanged& change, int pointsSpent,
                                     void (GameUpgrade::*animate)(int)) {
    const auto row =
        std::ranges::find(allGameUpgrades, change.powerupId, [](const GameUpgrade* each) { return each->info().id; });
    if (row == allGameUpgrades.end()) {
        logLine(fmt::format("Upgrade with powerupId {} not found.", change.powerupId));
    } else {
        ((*row)->*animate)(std::clamp(change.newLevel, 0, tiers::levelCount((*row)->info())));
        updateTowerData((*row)->info());
    }
    gameUpgrades.value().totalPowerupsSpent += pointsSpent;
    updatePowerupsDisplay();
    // A removal costs gold too, so both changes subtract. A negative cost counts as 0 and cannot
    // add gold.
    profile->mainLobby->userInfo->setGold(-std::max(change.goldCost, 0), true, true);
    onCloseGameUpgradePanel(false);
}

} // namespace qorva
