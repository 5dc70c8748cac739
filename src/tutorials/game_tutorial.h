#pragma once

#include "battle/battle_scene.h"

namespace qorva {

class TutorialPresenter;

/// The guide through the player's first battle: it freezes the battle and explains it, places seven towers, has the
/// player fill a gap in the maze and upgrade a tower, hands the battle over with tips for the waves that follow, and
/// after the end talks the player back to the lobby.
class GameTutorial : public BattlePart, public BattleTutorial {
public:
    /// Hidden, on the battle's overlays, until `showStep`.
    static GameTutorial& build(BattleScene& battle);
    using BattlePart::BattlePart;

    int step() const override { return currentStep; }
    void hideMenuButtons() override;
    void showStep(int step) override;
    void gameExplain12() override;
    void waveSpawned(int wave) override;
    void reset() override;
    void gameOver1(const std::string& gameOverState) override;

    /// The tutorial's tap control: the next step, once the gate is open and the step has one.
    void onMoveToNextStep();

    TutorialPresenter* presenter = nullptr;

private:
    /// A line of the guide, with the delays that most lines share.
    struct Cue {
        float clickAfter = 0, bubbleAfter = 0.25f, gatePause = 0.5f;
        bool closesGate = true;
    };
    struct Beat {
        int step;
        void (GameTutorial::*show)();
        /// Where a tap leads, if anywhere.
        int next;
    };
    static const Beat* beatOf(int step);

    void enter(int step);

    // The script's notation.
    void talk(std::string text, float width, float height);
    void talk(std::string text, float width, float height, Cue cue);
    void move(int fromStation, int toStation);
    void entry();
    /// The guide comes in with a line: the bubble pops in as the slide ends.
    void arrive(std::string text, float width, float height);
    void arrow(Vec3 point, Vec3 offset, float angle, float delay, float scale, bool projected);
    void picture(int mood, float delay = 0);
    void pauseGame();
    void unpauseGame();
    /// The battle and its enemies, without the wave clock.
    void resumeBattle();
    void addTower(int towerType, int col, int row, float delay);
    void showMenuButtons();
    void setMenuButtonsShown(bool shown);
    void setBattleButtonsInteractable(bool interactable);

    // The steps, in order.
    void showInitialGameGreeting();
    void showSpawnPositions1();
    void showSpawnPositions2();
    void spawnEnemies();
    void placeTowers1();
    void placeTowers2();
    void allEnemiesKilled();
    void gameExplain1();
    void gameExplain2();
    void gameExplain2point5();
    void gameExplain3();
    void gameExplain4();
    void gameExplain5();
    void gameExplain6();
    void gameExplain7();
    void gameExplain8();
    void towerWasAddedToGap();
    void gameExplain10();
    void showUpgradeButton();
    void gameExplain13();
    void gameExplain14();
    void gameExplain15();
    void showGameOver();
    void gameOver2();
    void gameOver3();
    void gameOver4();

    Routine WatchForAllEnemiesKilled();
    Routine WatchForTowerInGap();
    void onUpdateTutorialStatus(const std::string& response);

    /// Moves the guide's first station for the talk after the battle.
    void standGuideAfterTheBattle();
    // Where the pointers aim, from the battle's layout.
    Vec2 arrowPos2() const;
    Vec2 currentWaveValue() const;

    int currentStep = -1;
    std::string gameOverState;
    /// The upgrade button's own handler, which runs before the guide hears of the click.
    std::function<void()> upgradeClick;
};

} // namespace qorva
