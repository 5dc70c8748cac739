/*
 * Turns each server operation into one POST: the arguments become form fields, a route is chosen,
 * and sendRequest is started as a routine that owns the form and both callbacks. The methods
 * return without waiting, and the outcome arrives in a later frame. Routes built by path() carry a
 * version held by DataManager, so the versions have to be in place before such an operation is
 * called. login and createAccount also need the installation's identifier and post nothing without
 * it.
 */
#include "core/data_manager.h"
#include "core/server_comm.h"
#include "engine/engine.h"

namespace qorva {
namespace {

constexpr const char* OS = "google";

// A route prefix paired with the place of its version. Holding a pointer to the member, not the
// text itself, lets the entries be compile-time constants while the version is read afresh on each
// call.
struct Service {
    const char* name;
    std::string Versions::*version;
};
constexpr Service AUTH{"auth", &Versions::auth};
constexpr Service USER{"user", &Versions::user};
constexpr Service MAIL{"mail", &Versions::mail};
constexpr Service GAME{"game", &Versions::game};
constexpr Service ARCADE{"arcade", &Versions::arcade};
constexpr Service RELICS{"relics", &Versions::relics};
constexpr Service TOWERS{"towers", &Versions::towers};
constexpr Service SHOP{"shop", &Versions::shop};
constexpr Service PLAYGROUND{"playground", &Versions::playground};

// Needs DataManager::instance to be set. With versions.game holding "3", path(GAME, "saveScore")
// gives "/game/v3/saveScore". The text is built when the operation is called, so a version that
// changes later does not touch a request already started.
std::string path(const Service& service, const char* endpoint) {
    return fmt::format("/{}/v{}/{}", service.name, DataManager::instance->versions.*service.version, endpoint);
}

// Takes the value by copy, so strings that an operation receives by reference need to last only
// until it returns.
FormField field(const char* name, std::string value) { return {name, std::move(value)}; }

// A bool converts to this overload and goes out as "1" or "0". A float would convert too and lose
// its fraction, 0.75 becoming "0", so floats have to be made into text first, as savePlayerMap
// does.
FormField field(const char* name, int value) { return {name, std::to_string(value)}; }

} // namespace

// The route is written out, not built by path(), so this works before any version is held. The
// same goes for getPatchNotes and logMessage.
void ServerComm::getVersions(Callback callback, Callback callback400) {
    start(sendRequest({field("os", OS)}, "/version/getVersions", std::move(callback), std::move(callback400)));
}

// Sends two identifiers: the platform's device id and the guid kept in the data folder. The guid
// is fetched first, because nothing may be posted without it.
void ServerComm::login(Callback callback, Callback callback400) {
    const std::optional<std::string> guid = guidOrFailure(callback400);
    // guidOrFailure has already scheduled callback400 with an empty text, so calling it here as
    // well would report the failure twice.
    if (!guid)
        return;
    start(sendRequest({field("deviceId", platform().deviceId()), field("guid", *guid), field("os", OS)},
                      path(AUTH, "login"), std::move(callback), std::move(callback400)));
}

// An empty form still reaches the server with the application's version, which sendRequest
// appends.
void ServerComm::getPatchNotes(Callback callback, Callback callback400) {
    start(sendRequest({}, "/version/getPatchNotes", std::move(callback), std::move(callback400)));
}

void ServerComm::logMessage(int id, const std::string& message, const std::string& data, Callback callback,
                            Callback callback400) {
    start(sendRequest({field("messageId", id), field("message", message), field("data", data)}, "/admin/logMessage",
                      std::move(callback), std::move(callback400)));
}

// No field names the player; the bearer token that sendRequest puts in the header has to do that.
void ServerComm::getUserDetails(Callback callback, Callback callback400) {
    start(sendRequest({}, path(USER, "details"), std::move(callback), std::move(callback400)));
}

// Reads the same guid file as login, so the identifier given with the new account is the one that
// later logins send, as long as that file stays.
void ServerComm::createAccount(const std::string& username, Callback callback, Callback callback400) {
    const std::optional<std::string> guid = guidOrFailure(callback400);
    if (!guid)
        return;
    start(sendRequest(
        {field("username", username), field("deviceId", platform().deviceId()), field("guid", *guid), field("os", OS)},
        path(USER, "createAccount"), std::move(callback), std::move(callback400)));
}

void ServerComm::changeUsername(const std::string& username, Callback callback, Callback callback400) {
    start(sendRequest({field("username", username)}, path(USER, "changeUsername"), std::move(callback),
                      std::move(callback400)));
}

// From here to getDailyRewards the player is named by a userId field, besides the token in the
// header.
void ServerComm::getGameUpgrades(int userId, Callback callback, Callback callback400) {
    start(sendRequest({field("userId", userId)}, path(USER, "getGameUpgrades"), std::move(callback),
                      std::move(callback400)));
}

void ServerComm::getUserGameStats(int userId, Callback callback, Callback callback400) {
    start(sendRequest({field("userId", userId)}, path(USER, "getUserGameStats"), std::move(callback),
                      std::move(callback400)));
}

void ServerComm::getUserGameHistory(int userId, Callback callback, Callback callback400) {
    start(sendRequest({field("userId", userId)}, path(USER, "getUserGameHistory"), std::move(callback),
                      std::move(callback400)));
}

void ServerComm::getDailyRewards(int userId, Callback callback, Callback callback400) {
    start(sendRequest({field("userId", userId)}, path(USER, "getDailyRewards"), std::move(callback),
                      std::move(callback400)));
}

void ServerComm::claimDailyReward(int rewardId, int upperRow, Callback callback, Callback callback400) {
    start(sendRequest({field("rewardId", rewardId), field("upperRow", upperRow)}, path(USER, "claimDailyReward"),
                      std::move(callback), std::move(callback400)));
}

void ServerComm::addPowerup(int powerupId, Callback callback, Callback callback400) {
    start(sendRequest({field("powerupId", powerupId)}, path(USER, "addPowerup"), std::move(callback),
                      std::move(callback400)));
}

void ServerComm::removePowerup(int powerupId, Callback callback, Callback callback400) {
    start(sendRequest({field("powerupId", powerupId)}, path(USER, "removePowerup"), std::move(callback),
                      std::move(callback400)));
}

void ServerComm::updateTutorialStatus(int position, int value, Callback callback, Callback callback400) {
    start(sendRequest({field("position", position), field("value", value)}, path(USER, "updateTutorialStatus"),
                      std::move(callback), std::move(callback400)));
}

void ServerComm::askForReviewLater(Callback callback, Callback callback400) {
    start(sendRequest({}, path(USER, "askForReviewLater"), std::move(callback), std::move(callback400)));
}

void ServerComm::theyLeftAReview(Callback callback, Callback callback400) {
    start(sendRequest({}, path(USER, "theyLeftAReview"), std::move(callback), std::move(callback400)));
}

void ServerComm::getMailCount(Callback callback, Callback callback400) {
    start(sendRequest({}, path(MAIL, "getMailCount"), std::move(callback), std::move(callback400)));
}

void ServerComm::checkMail(Callback callback, Callback callback400) {
    start(sendRequest({}, path(MAIL, "checkMail"), std::move(callback), std::move(callback400)));
}

// The endpoint is claimPrizes, unlike the method's name.
void ServerComm::claimInboxPrize(int messageId, Callback callback, Callback callback400) {
    start(sendRequest({field("messageId", messageId)}, path(MAIL, "claimPrizes"), std::move(callback),
                      std::move(callback400)));
}

void ServerComm::getTournamentListing(Callback callback, Callback callback400) {
    start(sendRequest({}, path(GAME, "getTournamentList"), std::move(callback), std::move(callback400)));
}

void ServerComm::getTournamentLobbyDetails(int tournId, Callback callback, Callback callback400) {
    start(sendRequest({field("tournId", tournId)}, path(GAME, "getTournamentLobbyDetails"), std::move(callback),
                      std::move(callback400)));
}

void ServerComm::joinTournament(int tournId, Callback callback, Callback callback400) {
    start(sendRequest({field("tournId", tournId)}, path(GAME, "joinTournament"), std::move(callback),
                      std::move(callback400)));
}

void ServerComm::getTournamentGameDetails(int tournId, Callback callback, Callback callback400) {
    start(sendRequest({field("tournId", tournId)}, path(GAME, "getTournamentGameDetails"), std::move(callback),
                      std::move(callback400)));
}

// Goes to the game service although the map is a playground one, so it follows versions.game and
// not versions.playground.
void ServerComm::getPlaygroundGameDetails(int mapId, Callback callback, Callback callback400) {
    start(sendRequest({field("mapId", mapId)}, path(GAME, "getPlaygroundGameDetails"), std::move(callback),
                      std::move(callback400)));
}

void ServerComm::getTournamentScores(int tournId, Callback callback, Callback callback400) {
    start(sendRequest({field("tournId", tournId)}, path(GAME, "getTournamentScores"), std::move(callback),
                      std::move(callback400)));
}

void ServerComm::getGameResults(int tournId, int score, Callback callback, Callback callback400) {
    start(sendRequest({field("tournId", tournId), field("score", score)}, path(GAME, "getGameResults"),
                      std::move(callback), std::move(callback400)));
}

void ServerComm::buyLivesWithGems(int tournId, Callback callback, Callback callback400) {
    start(sendRequest({field("tournId", tournId)}, path(GAME, "buyLivesWithGems"), std::move(callback),
                      std::move(callback400)));
}

// Spreads the report over six fields of their own, ten in all before sendRequest adds the version.
// The four leading ints look alike to the compiler, so a call must keep their order.
void ServerComm::saveScore(int step, int deductFee, int tournId, int scoreId, const BattleReport& report,
                           Callback callback, Callback callback400) {
    start(sendRequest({field("tournId", tournId), field("scoreId", scoreId), field("score", report.score),
                       field("shotsFired", report.shotsFired), field("creepsKilled", report.creepsKilled),
                       field("towersBuilt", report.towersBuilt), field("towersSold", report.towersSold),
                       field("actions", report.actions), field("step", step), field("deductFee", deductFee)},
                      path(GAME, "saveScore"), std::move(callback), std::move(callback400)));
}

// Encodes the pictures before the request starts, so a long list holds up the calling frame, and
// the bitmaps are no longer needed once this returns. An empty list still posts a form.
void ServerComm::uploadScreenShots(const std::vector<Bitmap>& screenshots, Callback callback, Callback callback400) {
    Form form;
    // The size is read before the push, so names count from 0: two pictures become imageData0 and
    // imageData1. The braces are written out because field() does not set the third member.
    for (const Bitmap& screenshot : screenshots)
        form.push_back({"imageData" + std::to_string(form.size()), encodePng(screenshot), true});
    start(sendRequest(std::move(form), path(GAME, "saveScreenShots"), std::move(callback), std::move(callback400)));
}

void ServerComm::getGlobalLeaderboardData(int userExp, Callback callback, Callback callback400) {
    start(sendRequest({field("userExp", userExp)}, path(GAME, "getGlobalLeaderboardData"), std::move(callback),
                      std::move(callback400)));
}

void ServerComm::getArcadeZoneData(Callback callback, Callback callback400) {
    start(sendRequest({}, path(ARCADE, "getArcadeZoneData"), std::move(callback), std::move(callback400)));
}

void ServerComm::getArcadeStageData(int zoneNumber, Callback callback, Callback callback400) {
    start(sendRequest({field("zoneNumber", zoneNumber)}, path(ARCADE, "getArcadeStageData"), std::move(callback),
                      std::move(callback400)));
}

// The difficulty is only sent here. getArcadeResults and collectArcadeReward read theirs from
// DataManager's arcadeDifficulty, which this call does not set, so the caller has to keep the two
// in step.
void ServerComm::playArcadeStage(int zoneNumber, int stageNumber, int difficulty, Callback callback,
                                 Callback callback400) {
    start(sendRequest(
        {field("zoneNumber", zoneNumber), field("stageNumber", stageNumber), field("difficulty", difficulty)},
        path(ARCADE, "playArcadeStage"), std::move(callback), std::move(callback400)));
}

// The difficulty is not a parameter: it is read from DataManager at the moment of the call, so a
// later change does not affect this form. The step travels as saveStep here, but as step in
// saveScore.
void ServerComm::getArcadeResults(int saveStep, int zoneNumber, int stageNumber, const BattleReport& report,
                                  Callback callback, Callback callback400) {
    start(sendRequest({field("saveStep", saveStep), field("zoneNumber", zoneNumber), field("stageNumber", stageNumber),
                       field("difficulty", DataManager::instance->arcadeDifficulty), field("score", report.score),
                       field("shotsFired", report.shotsFired), field("creepsKilled", report.creepsKilled),
                       field("towersBuilt", report.towersBuilt), field("towersSold", report.towersSold),
                       field("actions", report.actions)},
                      path(ARCADE, "getArcadeResults"), std::move(callback), std::move(callback400)));
}

// Uses the same stored difficulty as getArcadeResults; a change of arcadeDifficulty between the
// two calls would make the reward request name another difficulty than the battle did.
void ServerComm::collectArcadeReward(int zoneNumber, int stageNumber, const std::string& rewardDirection,
                                     Callback callback, Callback callback400) {
    start(sendRequest({field("zoneNumber", zoneNumber), field("stageNumber", stageNumber),
                       field("difficulty", DataManager::instance->arcadeDifficulty),
                       field("rewardDirection", rewardDirection)},
                      path(ARCADE, "collectArcadeReward"), std::move(callback), std::move(callback400)));
}

void ServerComm::getTowerAndRelicData(Callback callback, Callback callback400) {
    start(sendRequest({}, path(RELICS, "getTowerAndRelicData"), std::move(callback), std::move(callback400)));
}

void ServerComm::sellRelic(int relicId, Callback callback, Callback callback400) {
    start(sendRequest({field("relicId", relicId)}, path(RELICS, "sellRelic"), std::move(callback),
                      std::move(callback400)));
}

void ServerComm::combineRelics(int relic1Id, int relic2Id, Callback callback, Callback callback400) {
    start(sendRequest({field("relic1Id", relic1Id), field("relic2Id", relic2Id)}, path(RELICS, "combineRelics"),
                      std::move(callback), std::move(callback400)));
}

// Tower data comes from the relics service, under the endpoint getTowerData, so this call follows
// versions.relics. The operations that change a tower use the towers service and its version.
void ServerComm::getUserTowerData(Callback callback, Callback callback400) {
    start(sendRequest({}, path(RELICS, "getTowerData"), std::move(callback), std::move(callback400)));
}

// costToUpgrade is the caller's figure, sent beside the id; no gold is taken from local data here.
void ServerComm::upgradeTower(int towerId, int costToUpgrade, Callback callback, Callback callback400) {
    start(sendRequest({field("towerId", towerId), field("costToUpgrade", costToUpgrade)}, path(TOWERS, "upgradeTower"),
                      std::move(callback), std::move(callback400)));
}

// relicPos is sent as given. The three ints are told apart by position alone, so mixing up tower,
// slot and relic still compiles.
void ServerComm::addRelicToTower(int towerId, int relicPos, int relicId, Callback callback, Callback callback400) {
    start(sendRequest({field("towerId", towerId), field("relicPos", relicPos), field("relicId", relicId)},
                      path(TOWERS, "addRelicToTower"), std::move(callback), std::move(callback400)));
}

// Sends the relic's id alone; neither the tower nor the slot goes with it, unlike in
// addRelicToTower.
void ServerComm::removeRelicFromTower(int relicId, Callback callback, Callback callback400) {
    start(sendRequest({field("relicId", relicId)}, path(TOWERS, "removeRelicFromTower"), std::move(callback),
                      std::move(callback400)));
}

void ServerComm::getShopData(Callback callback, Callback callback400) {
    start(sendRequest({}, path(SHOP, "getShopData"), std::move(callback), std::move(callback400)));
}

void ServerComm::refreshShopRelics(Callback callback, Callback callback400) {
    start(sendRequest({}, path(SHOP, "refreshShopRelics"), std::move(callback), std::move(callback400)));
}

// Sends the offer as the caller has it, with price and currency beside the relic. Five ints in a
// row look alike to the compiler, so their order at the call matters.
void ServerComm::purchaseRelic(int relicId, int type, int level, int price, int priceCurrency, Callback callback,
                               Callback callback400) {
    start(sendRequest({field("relicId", relicId), field("type", type), field("level", level), field("price", price),
                       field("priceCurrency", priceCurrency)},
                      path(SHOP, "purchaseRelic"), std::move(callback), std::move(callback400)));
}

void ServerComm::purchaseGoldFromShop(int purchaseGoldId, int goldAmount, int gemCost, Callback callback,
                                      Callback callback400) {
    start(sendRequest(
        {field("purchaseGoldId", purchaseGoldId), field("goldAmount", goldAmount), field("gemCost", gemCost)},
        path(SHOP, "purchaseGoldFromShop"), std::move(callback), std::move(callback400)));
}

void ServerComm::getPlayerMaps(Callback callback, Callback callback400) {
    start(sendRequest({}, path(PLAYGROUND, "getPlayerMaps"), std::move(callback), std::move(callback400)));
}

void ServerComm::deletePlayerMap(int mapId, Callback callback, Callback callback400) {
    start(sendRequest({field("mapId", mapId)}, path(PLAYGROUND, "deletePlayerMap"), std::move(callback),
                      std::move(callback400)));
}

// Sends the id without the map's contents, so edits that have not gone through savePlayerMap are
// not part of the request.
void ServerComm::submitPlayerMap(int mapId, Callback callback, Callback callback400) {
    start(sendRequest({field("mapId", mapId)}, path(PLAYGROUND, "submitPlayerMap"), std::move(callback),
                      std::move(callback400)));
}

// Sends the whole map at each save, with mapId as "-1" for a map that has never been saved. The
// two float fields are made into text by culture().number, since field() would cut a sell time of
// 1.5 to "1". The bools go out as "1" or "0" through the int overload. A new member of MapUpload
// reaches the server only once it is added to this list.
void ServerComm::savePlayerMap(const MapUpload& map, Callback callback, Callback callback400) {
    start(sendRequest(
        {field("mapId", map.mapId), field("mapName", map.mapName), field("mapData", map.mapData),
         field("numWaves", map.numWaves), field("difficulty", map.difficulty),
         field("mapDifficulty", map.mapDifficulty), field("initialGold", map.initialGold),
         field("initialTime", map.initialTime), field("initialSellTime", culture().number(map.initialSellTime)),
         field("sellTimeIncrement", culture().number(map.sellTimeIncrement)), field("towers", map.towers),
         field("lives", map.lives), field("allowSelling", map.allowSelling), field("arcaneShards", map.arcaneShards),
         field("useGameUpgrades", map.useGameUpgrades), field("useRelicUpgrades", map.useRelicUpgrades),
         field("initialPowerups", map.initialPowerups), field("isValidMap", map.isValidMap)},
        path(PLAYGROUND, "savePlayerMap"), std::move(callback), std::move(callback400)));
}

} // namespace qorva
