#pragma once

#include <string>

// What the battle asks of the folders above it. Each is optional: `app` plugs them into the `BattleScene`.
namespace qorva {

/// The action log's codes for the end of a battle.
enum EndCode : int { CONTINUE_OFFERED, GAVE_UP, OUT_OF_LIVES, CLEARED };

/// What is shown when a battle ends.
class EndScreen {
public:
    virtual ~EndScreen() = default;
    /// Activates the screen. Called once per ending.
    virtual void show(bool noMoreEnemies, bool gaveUp) = 0;
    virtual void hide() = 0;
};

/// The guide through the player's first battle. It keeps itself hidden until `showStep`.
class BattleTutorial {
public:
    /// The steps that the battle's own rules depend on.
    static constexpr int FIRST_STEP = 113, BUILD_STEP = 127, SELECT_STEP = 130, UPGRADE_STEP = 131;

    virtual ~BattleTutorial() = default;
    virtual int step() const = 0;
    virtual void hideMenuButtons() = 0;
    virtual void showStep(int step) = 0;
    /// The player has tapped the tower that the guide asked for.
    virtual void gameExplain12() = 0;
    virtual void waveSpawned(int wave) = 0;
    virtual void reset() = 0;
    virtual void gameOver1(const std::string& gameOverState) = 0;
};

/// The map editor, which borrows the battle's scene.
class BattleEditor {
public:
    virtual ~BattleEditor() = default;
    /// The scene is the editor's: the battle's panels are hidden and its controller is on its way out.
    virtual void takeOverScene() = 0;
    virtual void onLobbyLoadScreenDoneFading() = 0;
    /// Covers the end screen of a map test and reloads the scene.
    virtual void returnFromTest() = 0;
};

} // namespace qorva
