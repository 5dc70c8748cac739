#pragma once

#include "core/callback.h"
#include "engine/net/http.h"
#include "engine/render/bitmap.h"
#include "engine/scene/component.h"

namespace qorva {

class ModalMessage;

/// The figures of a finished battle, as they are posted.
struct BattleReport {
    int score = 0, shotsFired = 0, creepsKilled = 0, towersBuilt = 0, towersSold = 0;
    std::string actions = {};
};

/// A player's map, as it is posted.
struct MapUpload {
    /// -1 for a map that has never been saved.
    int mapId = -1;
    std::string mapName = {}, mapData = {};
    int numWaves = 0, difficulty = 0, mapDifficulty = 0, initialGold = 0, initialTime = 0;
    float initialSellTime = 0, sellTimeIncrement = 0;
    std::string towers = {};
    int lives = 0, allowSelling = 0;
    std::string arcaneShards = {};
    bool useGameUpgrades = false, useRelicUpgrades = false;
    int initialPowerups = 0;
    bool isValidMap = false;
};

/// A scene's one road to the server. Each operation ends in exactly one of: `callback` with the reply's body,
/// `callback400` with the empty text, the maintenance dialog, or a restart. A request still out when the scene ends
/// is abandoned.
class ServerComm : public Component {
public:
    /// Seconds that any request may take.
    static constexpr int serverTimeout = 20;

    ModalMessage* modalMessage = nullptr;
    /// False where a restart would only lead back to the same request: an expired login is then a plain failure.
    bool expiredLoginRestarts = true;

    /// The installation's identifier, made on first use.
    static std::string getGuid();

    // Start-up and account
    void getVersions(Callback callback, Callback callback400);
    void login(Callback callback, Callback callback400);
    void getPatchNotes(Callback callback, Callback callback400);
    void logMessage(int id, const std::string& message, const std::string& data, Callback callback,
                    Callback callback400);
    void getUserDetails(Callback callback, Callback callback400);
    void createAccount(const std::string& username, Callback callback, Callback callback400);
    void changeUsername(const std::string& username, Callback callback, Callback callback400);

    // Profile, power-ups, tutorials and daily rewards
    void getGameUpgrades(int userId, Callback callback, Callback callback400);
    void getUserGameStats(int userId, Callback callback, Callback callback400);
    void getUserGameHistory(int userId, Callback callback, Callback callback400);
    void getDailyRewards(int userId, Callback callback, Callback callback400);
    void claimDailyReward(int rewardId, int upperRow, Callback callback, Callback callback400);
    void addPowerup(int powerupId, Callback callback, Callback callback400);
    void removePowerup(int powerupId, Callback callback, Callback callback400);
    void updateTutorialStatus(int position, int value, Callback callback, Callback callback400);
    void askForReviewLater(Callback callback, Callback callback400);
    void theyLeftAReview(Callback callback, Callback callback400);

    // Mail
    void getMailCount(Callback callback, Callback callback400);
    void checkMail(Callback callback, Callback callback400);
    void claimInboxPrize(int messageId, Callback callback, Callback callback400);

    // Tournaments, battles and boards
    void getTournamentListing(Callback callback, Callback callback400);
    void getTournamentLobbyDetails(int tournId, Callback callback, Callback callback400);
    void joinTournament(int tournId, Callback callback, Callback callback400);
    void getTournamentGameDetails(int tournId, Callback callback, Callback callback400);
    void getPlaygroundGameDetails(int mapId, Callback callback, Callback callback400);
    void getTournamentScores(int tournId, Callback callback, Callback callback400);
    void getGameResults(int tournId, int score, Callback callback, Callback callback400);
    void buyLivesWithGems(int tournId, Callback callback, Callback callback400);
    void saveScore(int step, int deductFee, int tournId, int scoreId, const BattleReport& report, Callback callback,
                   Callback callback400);
    void uploadScreenShots(const std::vector<Bitmap>& screenshots, Callback callback, Callback callback400);
    void getGlobalLeaderboardData(int userExp, Callback callback, Callback callback400);

    // Arcade
    void getArcadeZoneData(Callback callback, Callback callback400);
    void getArcadeStageData(int zoneNumber, Callback callback, Callback callback400);
    void playArcadeStage(int zoneNumber, int stageNumber, int difficulty, Callback callback, Callback callback400);
    void getArcadeResults(int saveStep, int zoneNumber, int stageNumber, const BattleReport& report, Callback callback,
                          Callback callback400);
    void collectArcadeReward(int zoneNumber, int stageNumber, const std::string& rewardDirection, Callback callback,
                             Callback callback400);

    // Relics, towers and the shop
    void getTowerAndRelicData(Callback callback, Callback callback400);
    void sellRelic(int relicId, Callback callback, Callback callback400);
    void combineRelics(int relic1Id, int relic2Id, Callback callback, Callback callback400);
    void getUserTowerData(Callback callback, Callback callback400);
    void upgradeTower(int towerId, int costToUpgrade, Callback callback, Callback callback400);
    void addRelicToTower(int towerId, int relicPos, int relicId, Callback callback, Callback callback400);
    void removeRelicFromTower(int relicId, Callback callback, Callback callback400);
    void getShopData(Callback callback, Callback callback400);
    void refreshShopRelics(Callback callback, Callback callback400);
    void purchaseRelic(int relicId, int type, int level, int price, int priceCurrency, Callback callback,
                       Callback callback400);
    void purchaseGoldFromShop(int purchaseGoldId, int goldAmount, int gemCost, Callback callback, Callback callback400);

    // Player maps
    void getPlayerMaps(Callback callback, Callback callback400);
    void deletePlayerMap(int mapId, Callback callback, Callback callback400);
    void submitPlayerMap(int mapId, Callback callback, Callback callback400);
    void savePlayerMap(const MapUpload& map, Callback callback, Callback callback400);

private:
    Routine sendRequest(Form form, std::string path, Callback callback, Callback callback400);
    /// Nothing, once `callback400` has been given its frame, when the identifier cannot be kept.
    std::optional<std::string> guidOrFailure(const Callback& callback400);
    void handle400Errors(const HttpResponse& response, const Callback& callback400);
    /// Restarts, unless the last restart came from an expired login and no login has been taken since: then it offers a
    /// retry.
    void onSessionExpired(const Callback& callback400);
    void showMaintenanceModeMessage(const std::string& body);
};

} // namespace qorva
