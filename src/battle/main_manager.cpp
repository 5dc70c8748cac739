/*
 * Drives a battle from loading to its end. The tournament's details are requested at the start; a
 * good reply builds the other parts and lifts the initial pause, and from then on each frame runs
 * touch, enemies, towers and projectiles in turn. Gold changes go through two methods that keep
 * the build bar's colours in step with the banner. Endings go through a flag that lets a single
 * end screen through until a bought continue clears it. The pause flag stops only this class's
 * frames, so enemies and timers are paused one by one.
 */
#include "battle/main_manager.h"

#include "battle/camera_rig.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/hud/current_next_wave.h"
#include "battle/hud/death_flash.h"
#include "battle/hud/game_load_screen.h"
#include "battle/hud/info_panel.h"
#include "battle/hud/info_panel_arcane_shards.h"
#include "battle/hud/next_wave_button.h"
#include "battle/hud/pause_menu.h"
#include "battle/hud/restart_timer.h"
#include "battle/hud/top_banner.h"
#include "battle/hud/tower_selection_menu.h"
#include "battle/map/background_manager.h"
#include "battle/map/map_manager.h"
#include "battle/playable_config.h"
#include "battle/towers/tower_manager.h"
#include "core/data_manager.h"
#include "core/history_manager.h"
#include "core/modal_message.h"
#include "core/scenes.h"
#include "core/server_comm.h"

namespace qorva {
namespace {

constexpr float TUTORIAL_CAMERA_HEIGHT = 13, TUTORIAL_CAMERA_Z = -2;
// The message in boughtContinueLives spells out this number, so change both together.
constexpr int CONTINUE_SECONDS = 8;

} // namespace

void MainManager::onCreate() {
    // In playground mode with no map under test, the playground UI takes the scene over and this
    // manager destroys its own object. A test run has a map number other than 0 and goes on as a
    // battle.
    if (!battle.playgroundUI || !dataStore().isPlaygroundMode || dataStore().isTestingMap != 0)
        return;
    setActive(false);
    object().destroy();
    battle.hud->setActive(false);
    battle.playgroundUI->takeOverScene();
}

void MainManager::onStart() {
    // The handle lets the callback answer 0 once the banner is gone.
    HistoryManager::init([banner = Handle(battle.topBanner)] { return banner ? banner->gameplayTime : 0; });
    loadGameConfig();
    // The phase is set here, ahead of the reply, because the camera's framing in
    // onTournDetailsReceived depends on it.
    if (tutorialIsDue()) {
        battle.gameTutorial->hideMenuButtons();
        inTutorial = TutorialPhase::GUIDED;
    }
}

bool MainManager::tutorialIsDue() const {
    // The script is written for the tutorial tournament's map alone. Anything but done brings the guide there, as the
    // lobby would send the player there again.
    const DataManager& data = dataStore();
    const bool isTutorialBattle = data.isTestingMap == 0 && data.arcadeZoneNumber == 0 && data.tournamentData &&
                                  data.tournamentData->id == TUTORIAL_TOURNAMENT_ID;
    return battle.gameTutorial && isTutorialBattle && data.tutorialProgress(TutorialStep::MAIN_TUTORIAL) != 1;
}

// Also the target of the error message's Retry button, so it first puts the icon back and hides
// that message. With neither a test map nor a tournament there is nothing to request, and it fails
// at once.
void MainManager::loadGameConfig() {
    battle.loadingIcon->setActive(true);
    battle.modalMessage->hide();
    const Callback received = handler(&MainManager::onTournDetailsReceived);
    const Callback failed = handler(&MainManager::onTournDetailsReceived400);
    if (dataStore().isTestingMap > 0)
        battle.serverComm->getPlaygroundGameDetails(dataStore().isTestingMap, received, failed);
    else if (dataStore().tournamentData)
        battle.serverComm->getTournamentGameDetails(dataStore().tournamentData->id, received, failed);
    else
        onTournDetailsReceived400();
}

void MainManager::onTournDetailsReceived(const std::string& body) {
    auto details = readReply<TournDetailsResponse>(body);
    // A reply that arrives but cannot be played ends in the same retry message as a failed
    // request.
    if (!details.succeeded() || !isPlayable(details.config)) {
        onTournDetailsReceived400();
        return;
    }
    // Only a test battle takes its bonuses from the reply; any other keeps those already in the
    // data store.
    if (dataStore().isTestingMap > 0)
        dataStore().setBattleBonuses(details.gameUpgrades, details.relicUpgrades);
    battle.play(GameAudio::BG_MUSIC);
    battle.play(GameAudio::INTRO_SOUND);
    // The config has to be in place before buildBattle, whose parts are set up from it.
    battle.config = std::move(details.config);
    buildBattle();
    paused = false;

    if (inTutorial == TutorialPhase::NONE)
        battle.cameraRig->panCameraCloserToMap(CameraRig::calculateEndYPos(battle.config.gridHeight), 0);
    else
        battle.cameraRig->panCameraCloserToMap(TUTORIAL_CAMERA_HEIGHT, TUTORIAL_CAMERA_Z);
    battle.gameLoadScreen->gameLoaded();
    battle.loadingIcon->setActive(false);
}

void MainManager::onTournDetailsReceived400() {
    battle.loadingIcon->setActive(false);
    battle.modalMessage->show("Oh No :(", "Unable to load the tournament details", "Retry",
                              handler(&MainManager::loadGameConfig), "Quit", RESTART_GAME);
}

// The order matters: the map exists before its paths are worked out, and the banner is set up
// before the build bar, which is given its gold.
void MainManager::buildBattle() {
    battle.cameraRig->initializeVariables(battle.config);
    battle.mapManager->init(battle.config);
    battle.topBanner->init();
    battle.mapManager->updateGridPaths();
    battle.towerManager->init();
    battle.towerSelectionMenu->init(battle.topBanner->gold);
    battle.infoPanelArcaneShards->init();
    battle.currentNextWave->init();
    battle.backgroundManager->init();
}

void MainManager::onLobbyLoadScreenDoneFading() {
    battle.gameLoadScreen->setActive(false);
    // Asked again rather than read from inTutorial, so the steps begin only if the tutorial is
    // still due once the load screen has faded.
    if (tutorialIsDue())
        battle.gameTutorial->showStep(BattleTutorial::FIRST_STEP);
}

void MainManager::onUpdate() {
    if (paused)
        return;
    touchInput.handleTouchEvents();
    battle.enemyManager->spawnEnemies();
    battle.towerManager->executeTowers();
    battle.towerManager->moveProjectiles();
    // A negative result means there is no time to show, and the bonus display is left as it is.
    if (const int secondsLeft = battle.topBanner->updateTimeRemaining(); secondsLeft >= 0)
        battle.nextWaveButton->updateBonusPointDisplay(secondsLeft);
    battle.infoPanel->update();
}

void MainManager::onMenuButtonPressed() {
    // Cuts off a touch in progress, since onUpdate handles no touches while paused.
    touchInput.interrupt();
    battle.play(GameAudio::BUTTON_PRESS);
    battle.pauseMenu->show();
    paused = true;
    battle.enemyManager->pauseEnemies();
    battle.restartTimer->pause();
    battle.nextWaveButton->pauseCooldown();
    battle.infoPanelArcaneShards->pause();
}

void MainManager::spawnNextWave(int wave, int bonusPoints) {
    // The result tells whether waves remain after this one. If none do, the wave timer is cleared
    // and the button is told so.
    const bool moreWaves = battle.enemyManager->spawnNextWave(wave, bonusPoints);
    battle.currentNextWave->advanceNextWave(wave);
    battle.play(GameAudio::NEW_WAVE_SPAWN);
    if (moreWaves) {
        battle.nextWaveButton->initNextWave(wave);
    } else {
        battle.topBanner->clearTimer();
        battle.nextWaveButton->noMoreWaves(wave);
    }
    if (inTutorial == TutorialPhase::FREE_PLAY)
        battle.gameTutorial->waveSpawned(wave);
}

void MainManager::earnGold(int amount) {
    // The banner comes first, as the build bar is then coloured by the new total.
    battle.topBanner->addGold(amount);
    battle.infoPanel->checkUpgradeStatus();
    battle.towerSelectionMenu->updateRedGreenStatus(battle.topBanner->gold);
}

// An upgrade too, so that the build bar never offers what the gold no longer buys.
void MainManager::spendGold(int amount) {
    battle.topBanner->removeGold(amount);
    battle.towerSelectionMenu->updateRedGreenStatus(battle.topBanner->gold);
}

// The reward is credited before the end screen can appear. Unlike lostLife, a win here does not
// stop the battle.
void MainManager::enemyDied(const Enemy& enemy, bool noMoreEnemies) {
    earnGold(enemy.gold);
    battle.topBanner->addScore(enemy.points);
    battle.playVaried(GameAudio::ENEMY_DEATH);
    HistoryManager::addAction(Actions::KILL_ENEMY, enemy.waveNum, enemy.bonusPoints);
    if (noMoreEnemies)
        showEndScreen(true, false);
}

void MainManager::lostLife(bool noMoreEnemies) {
    battle.playVaried(GameAudio::ENEMY_REACH_EXIT);
    battle.deathFlash->showDeathFlash();
    // The banner's call stands first so that the life is taken even when this was the last enemy;
    // the other way round, it would be skipped.
    if (battle.topBanner->lostLife() || noMoreEnemies) {
        showEndScreen(noMoreEnemies, false);
        stopBattle();
    }
}

void MainManager::playerQuitGame() {
    showEndScreen(false, true);
    stopBattle();
}

EndScreen& MainManager::endScreen() const {
    // The arcade screen needs both an arcade zone and the screen itself; otherwise the ordinary
    // one serves.
    const bool isArcade = dataStore().arcadeZoneNumber > 0 && battle.gameOverScreenArcade;
    return isArcade ? *battle.gameOverScreenArcade : *battle.gameOverScreen;
}

void MainManager::showEndScreen(bool noMoreEnemies, bool gaveUp) {
    // The exchange sets the flag and yields its old value, so only the first ending shows a
    // screen.
    if (!std::exchange(ended, true))
        endScreen().show(noMoreEnemies, gaveUp);
}

void MainManager::stopBattle() {
    paused = true;
    touchInput.interrupt();
    battle.enemyManager->pauseEnemies();
    battle.topBanner->pauseTimer();
    battle.restartTimer->pause();
}

// Only prepares the continue: the battle stays paused until GO is pressed. At least one life is
// always left: with the count at -2 and 1 bought, 3 are added, which makes 1.
void MainManager::boughtContinueLives(int lives) {
    endScreen().hide();
    battle.pauseMenu->hide();
    battle.modalMessage->show(
        "Get Ready!",
        "After you click 'GO!', everything in the game will resume except for the enemies.  The "
        "enemies will not start moving for 8 seconds giving you a chance to kill them.  Good Luck!",
        "GO!", handler(&MainManager::onGoPressed));
    // With no life to lose, the battle could never end again.
    battle.topBanner->addLives(std::max(lives, 1 - battle.topBanner->lives));
}

void MainManager::onGoPressed() {
    // Must be cleared before the check below, or showEndScreen would ignore the win.
    ended = false;
    continueGameWithoutEnemyMovement(CONTINUE_SECONDS);
    // A spike burst may have killed the last enemy behind the end screen.
    if (battle.enemyManager->checkIfAllWavesAndEnemiesCleared())
        showEndScreen(true, false);
}

// Leaves the enemies and the wave clock paused; resumeEnemyMovement starts them again.
void MainManager::continueGameWithoutEnemyMovement(int timeLeft) {
    battle.play(GameAudio::BUTTON_PRESS);
    paused = false;
    battle.modalMessage->hide();
    battle.infoPanelArcaneShards->unpause();
    battle.restartTimer->show(timeLeft);
}

void MainManager::resumeEnemyMovement() {
    battle.enemyManager->unpauseEnemies();
    battle.topBanner->unpauseTimer();
    battle.infoPanelArcaneShards->updateShardCount(0);
}

void MainManager::buyPlacedTower(GridPosition cell) {
    // The tower must be placed before selectTowerAt, which fetches it from its cell. Paying comes
    // before selecting, so the info panel opens after the gold has gone down.
    battle.towerManager->placeTowerAtCurrentPosition();
    spendGold(battle.towerManager->getCurrentTowerCost());
    selectTowerAt(cell);
    HistoryManager::addAction(Actions::BUILD_TOWER, battle.towerManager->currentTowerType);
}

void MainManager::selectTowerAt(GridPosition cell) {
    selectedTower = &battle.towerManager->selectLocation(cell.col, cell.row);
    battle.infoPanel->showTowerInfo(*selectedTower);
}

void MainManager::deselectTower() {
    selectedTower = nullptr;
    battle.infoPanel->clearSelection();
    battle.towerManager->unselectLocation();
}

void MainManager::upgradeTower() {
    if (!selectedTower || selectedTower->isBusy())
        return;
    const std::optional<int> price = selectedTower->upgradeCost();
    // No price means there is no upgrade to buy, and it gets the same empty click as too little
    // gold. Gold equal to the price is enough.
    if (!price || battle.topBanner->gold < *price) {
        battle.playVaried(GameAudio::EMPTY_CLICK);
        return;
    }
    battle.play(GameAudio::UPGRADE_TOWER);
    spendGold(*price);
    // Logged before the upgrade, so the history holds the level the tower is leaving.
    HistoryManager::addAction(Actions::UPGRADE_TOWER, selectedTower->towerType, selectedTower->level);
    selectedTower->upgrade();
}

// Only starts the sale, which cancelSellTower can still call off. The gold comes in
// towerFinishedSelling.
void MainManager::sellTower() {
    if (!selectedTower || selectedTower->isBusy())
        return;
    battle.play(GameAudio::SELL_TOWER);
    battle.towerManager->sellTower(*selectedTower);
}

void MainManager::cancelSellTower() {
    if (!selectedTower || !selectedTower->isSelling)
        return;
    battle.play(GameAudio::BUTTON_PRESS);
    battle.towerManager->cancelSellTower(*selectedTower);
}

void MainManager::towerFinishedSelling(const Tower& tower, int sellAmount, bool selectedTowerSold) {
    earnGold(sellAmount);
    // The cells must be freed before the paths are updated, or enemies would still be led around
    // the sold tower.
    battle.mapManager->removeTowerAt(tower.col, tower.row);
    battle.mapManager->updateGridPaths();
    HistoryManager::addAction(Actions::SELL_TOWER, tower.towerType, tower.level);
    // The player may have selected another tower during the sale, and that selection is kept.
    if (selectedTowerSold)
        deselectTower();
}

} // namespace qorva
