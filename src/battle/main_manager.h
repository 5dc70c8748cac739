#pragma once

#include "battle/touch_input.h"

namespace qorva {

class Enemy;
class Tower;

/// The values of `MainManager::inTutorial`.
namespace TutorialPhase {
enum : int { NONE, GUIDED, FREE_PLAY };
}

/// Loads a battle, runs its frames and decides how it ends.
class MainManager : public BattlePart {
public:
    using BattlePart::BattlePart;

    void onLobbyLoadScreenDoneFading();

    void pauseGame() { paused = true; }
    void unpauseGame() { paused = false; }
    bool isPaused() const { return paused; }
    void onMenuButtonPressed();

    void spawnNextWave(int wave, int bonusPoints);
    void enemyDied(const Enemy& enemy, bool noMoreEnemies);
    void lostLife(bool noMoreEnemies);
    void playerQuitGame();

    void boughtContinueLives(int lives);
    /// Runs everything but the enemies and the wave clock, which wait for a countdown.
    void continueGameWithoutEnemyMovement(int timeLeft);
    void resumeEnemyMovement();

    /// Pays for the previewed tower, whose cells the map has already taken.
    void buyPlacedTower(GridPosition cell);
    void selectTowerAt(GridPosition cell);
    void deselectTower();
    void upgradeTower();
    void sellTower();
    void cancelSellTower();
    void towerFinishedSelling(const Tower& tower, int sellAmount, bool selectedTowerSold);

    /// Adds gold, and shows what it now buys.
    void earnGold(int amount);

    int inTutorial = TutorialPhase::NONE;
    Handle<Tower> selectedTower;
    TouchInput touchInput{battle};

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    bool tutorialIsDue() const;
    void loadGameConfig();
    void onTournDetailsReceived(const std::string& body);
    void onTournDetailsReceived400();
    void buildBattle();
    void spendGold(int amount);

    EndScreen& endScreen() const;
    void showEndScreen(bool noMoreEnemies, bool gaveUp);
    void stopBattle();
    void onGoPressed();

    bool paused = true;
    /// From an ending until a continue, so that a late kill does not end the battle twice.
    bool ended = false;
};

} // namespace qorva
