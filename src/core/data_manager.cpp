/*
 * Implements the lookups and resets of the game's in-memory state. Bonus lookups never fail: an
 * index outside the data gives 0, so callers can add the result without asking whether the player
 * owns the bonus.
 */
#include "core/data_manager.h"

#include "core/records/wire.h"
#include "engine/engine.h"

namespace qorva {
namespace {

template <class T> T valueOrZero(const std::vector<T>& values, int index) {
    // std::ssize is signed, so a negative index compares correctly and gives T{}.
    return index >= 0 && index < std::ssize(values) ? values[size_t(index)] : T{};
}

} // namespace

void DataManager::clear() {
    authToken.clear();
    username.clear();
    tournamentData.reset();
    gameUpgrades.clear();
    relicUpgrades.clear();
    level = exp = rating = gold = gems = goldenTickets = numMessages = scoreId = numCurrenciesAnimating = 0;
    arcadeZoneNumber = arcadeStageNumber = arcadeDifficulty = 0;
    // -1 matches no entry, whereas 0 would point at the first one.
    currentArcadeZoneIndex = currentArcadeStageIndex = -1;
    startingServerTime = startingSystemTime = {};
    timeLastUpdatedMail = gameTime();
    showLogger = false;
    unclaimedPrizes = {};
}

void DataManager::onFocus(bool focused) {
    // Only the loss is recorded; gaining focus leaves the time in place for others to read.
    if (!focused)
        focusLostTime = deviceTime();
}

float DataManager::gameUpgrade(int index) const { return valueOrZero(gameUpgrades, index); }

float DataManager::relicUpgrade(int towerKind, int column) const {
    // Row and column are checked separately, because the rows may differ in length.
    return towerKind >= 0 && towerKind < std::ssize(relicUpgrades)
               ? valueOrZero(relicUpgrades[size_t(towerKind)], column)
               : 0;
}

void DataManager::setBattleBonuses(const std::vector<float>& powerUps, const std::vector<std::string>& relicRows) {
    // Both sets are replaced whole, so nothing remains from an earlier battle.
    gameUpgrades = powerUps;
    relicUpgrades = parseRelicRows(relicRows);
}

int DataManager::tutorialProgress(int position) const { return valueOrZero(tutorialStatus, position); }

void DataManager::leaveMapEditor() {
    isPlaygroundMode = false;
    isTestingMap = 0;
    playerMap.reset();
}

// Adds the device time that has passed to the server's starting time. If the server said 12:00:00
// when the device said 12:05:00, a device time of 12:06:30 gives 12:01:30.
DateTime DataManager::serverTime() const { return startingServerTime + (deviceTime() - startingSystemTime); }

} // namespace qorva
