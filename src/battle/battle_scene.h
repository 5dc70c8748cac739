#pragma once

#include "art/sounds.h"
#include "battle/extensions.h"
#include "core/records/battle.h"
#include "core/records/tables.h"
#include "engine/engine.h"

namespace qorva {

class AudioManager;
class BackgroundManager;
class CameraRig;
class CurrentNextWave;
class DeathFlash;
class Effects;
class EnemyManager;
class GameLoadScreen;
class GameSpeed;
class InfoPanel;
class InfoPanelArcaneShards;
class MainManager;
class MapManager;
class ModalMessage;
class NextWaveButton;
class NoBlocking;
class PauseMenu;
class PoolManager;
class RestartTimer;
class ServerComm;
class SidebarGameStats;
class TopBanner;
class TowerManager;
class TowerSelectionMenu;

/// The parts of the battle's scene, through which they reach one another.
class BattleScene : public Component {
public:
    /// Builds everything but the extensions, which the caller adds under `overlays` and plugs in below.
    static BattleScene& build(Scene& scene);

    void play(int sound) const;
    /// As a one-shot with a slightly random pitch, for what is heard often.
    void playVaried(int sound) const;

    /// Empty until the server has sent it. `towers` is then indexed by kind.
    Config config;

    // These work without a battle, and serve the map editor too.
    ServerComm* serverComm = nullptr;
    AudioManager* audioManager = nullptr;
    PoolManager* poolManager = nullptr;
    ModalMessage* modalMessage = nullptr;
    CameraRig* cameraRig = nullptr;
    MapManager* mapManager = nullptr;
    BackgroundManager* backgroundManager = nullptr;
    GameLoadScreen* gameLoadScreen = nullptr;
    Widget* loadingIcon = nullptr;
    /// In front of the panels and the game-over screen, behind the load screen and the dialog.
    Widget* overlays = nullptr;

    /// Empty in the map editor.
    Handle<MainManager> mainManager;
    TowerManager* towerManager = nullptr;
    EnemyManager* enemyManager = nullptr;
    Effects* effects = nullptr;

    /// Holds all the panels. A touch that begins on one is kept from the map.
    Widget* hud = nullptr;
    /// For icons on their way across the panels.
    Widget* flyingIcons = nullptr;
    TopBanner* topBanner = nullptr;
    SidebarGameStats* sidebarGameStats = nullptr;
    TowerSelectionMenu* towerSelectionMenu = nullptr;
    InfoPanel* infoPanel = nullptr;
    InfoPanelArcaneShards* infoPanelArcaneShards = nullptr;
    NextWaveButton* nextWaveButton = nullptr;
    CurrentNextWave* currentNextWave = nullptr;
    GameSpeed* gameSpeed = nullptr;
    Button* menuButton = nullptr;
    NoBlocking* noBlocking = nullptr;
    RestartTimer* restartTimer = nullptr;
    DeathFlash* deathFlash = nullptr;
    PauseMenu* pauseMenu = nullptr;
    EndScreen* gameOverScreen = nullptr;

    // The extensions; each may be missing.
    EndScreen* gameOverScreenArcade = nullptr;
    BattleTutorial* gameTutorial = nullptr;
    BattleEditor* playgroundUI = nullptr;
};

/// A component that belongs to a battle.
class BattlePart : public Component {
public:
    explicit BattlePart(BattleScene& scene) : battle(scene) {}

protected:
    BattleScene& battle;
};

} // namespace qorva
