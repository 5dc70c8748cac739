#pragma once

#include "core/records/account.h"
#include "core/records/arcade.h"
#include "core/records/player_map.h"
#include "core/records/relics.h"
#include "core/records/rewards.h"
#include "core/single_instance.h"
#include "engine/text/culture.h"

namespace qorva {

/// What the running game knows of the player and of what is being played. It lives in memory only, and the screens
/// that own a value read and write it directly.
class DataManager : public SingleInstance<DataManager> {
public:
    /// The reset before a restart. The versions, the tutorial progress, the editor's state, the time of the last
    /// restart that an expired login caused and the time that focus was lost stay.
    void clear();

    /// The value of a `PowerUp`, and of a column of a tower kind's relic row; 0 where there is none.
    float gameUpgrade(int index) const;
    float relicUpgrade(int towerKind, int column) const;

    /// Takes the power-ups and relic bonuses that the server sent for a battle.
    void setBattleBonuses(const std::vector<float>& powerUps, const std::vector<std::string>& relicRows);

    /// The value at a `TutorialStep` position: 0 not done, 1 done, 2 declined.
    int tutorialProgress(int position) const;

    /// Forgets the map that was being edited or tested.
    void leaveMapEditor();

    DateTime serverTime() const;

    Versions versions;
    std::string authToken;

    int userId = 0;
    std::string username;
    int level = 0, exp = 0, rating = 0;
    int gold = 0, gems = 0, goldenTickets = 0;
    int numMessages = 0;
    int scoreId = 0;
    int numCurrenciesAnimating = 0;
    std::vector<float> gameUpgrades;
    std::vector<int> tutorialStatus;
    int claimedReward = 1;
    float timeLastUpdatedMail = 0;
    std::vector<std::vector<float>> relicUpgrades;

    /// Being played, or to be reopened by the lobby.
    std::optional<Tournament> tournamentData;
    bool showLogger = true;

    bool isPlaygroundMode = false;
    /// The id of the player map under test, or 0.
    int isTestingMap = 0;
    std::optional<PlayerMap> playerMap;

    int arcadeZoneNumber = 0, arcadeStageNumber = 0, arcadeDifficulty = 0;
    int currentArcadeZoneIndex = 0, currentArcadeStageIndex = 0;
    std::vector<std::string> starGoals;
    /// Granted by the server, but not yet counted up in the player bar.
    Prizes unclaimedPrizes;
    std::vector<Zone> zones;

    AllTowerAndRelicData allTowerAndRelicData;
    bool allTowerAndRelicDataLoaded = false;

    /// The server's clock and the device's at the same moment.
    DateTime startingServerTime, startingSystemTime;
    DateTime askForReviewAt;
    int reviewStatus = 0;

    /// The last restart came from an expired login, and no request has since been answered with a login.
    bool restartedForExpiredLogin = false;
    /// When the application last lost focus, in whatever scene that was.
    std::optional<DateTime> focusLostTime;

private:
    void onFocus(bool focused) override;
};

inline DataManager& dataStore() { return *DataManager::instance; }

} // namespace qorva
