/*
 * Assembles a battle's object tree and fills in the BattleScene that its parts share. The steps
 * run in a fixed order: services, world, panels, covers and last the main manager. Most builders
 * receive the half-filled BattleScene by reference, so while they run they can use just the
 * pointers set by earlier steps; the rest may be read once `build` has returned. On the canvas,
 * the order of building is also the order from back to front.
 */
#include "battle/battle_scene.h"

#include "battle/camera_rig.h"
#include "battle/effects.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/hud/current_next_wave.h"
#include "battle/hud/death_flash.h"
#include "battle/hud/game_load_screen.h"
#include "battle/hud/game_over_screen.h"
#include "battle/hud/game_speed.h"
#include "battle/hud/hud_style.h"
#include "battle/hud/info_panel.h"
#include "battle/hud/info_panel_arcane_shards.h"
#include "battle/hud/next_wave_button.h"
#include "battle/hud/no_blocking.h"
#include "battle/hud/pause_menu.h"
#include "battle/hud/restart_timer.h"
#include "battle/hud/sidebar_game_stats.h"
#include "battle/hud/top_banner.h"
#include "battle/hud/tower_selection_menu.h"
#include "battle/main_manager.h"
#include "battle/map/background_manager.h"
#include "battle/map/map_manager.h"
#include "battle/towers/tower_manager.h"
#include "core/audio_manager.h"
#include "core/modal_message.h"
#include "core/pool_manager.h"
#include "core/screen_shot_manager.h"
#include "core/server_comm.h"

namespace qorva {
namespace {

// ServerComm comes first because the ScreenShotManager is constructed from a reference to it.
void buildServices(Object& services, BattleScene& battle) {
    battle.serverComm = &services.addChild("ServerComm").add<ServerComm>();
    battle.audioManager = &services.addChild("AudioManager").add<AudioManager>(battleSounds());
    services.addChild("ScreenShotManager").add<ScreenShotManager>(*battle.serverComm);
}

// The pool must exist before the map manager, which takes it by reference.
void buildWorld(Scene& scene, BattleScene& battle) {
    Object& world = scene.world;
    battle.poolManager = &world.addChild("PoolManager").add<PoolManager>();
    battle.cameraRig = &CameraRig::build(scene);
    battle.backgroundManager = &world.addChild("BackgroundManager").add<BackgroundManager>();
    battle.mapManager = &MapManager::build(world, *battle.poolManager);
    battle.towerManager = &TowerManager::build(world, battle);
    battle.enemyManager = &EnemyManager::build(world, battle);
    battle.effects = &world.addChild("Effects").add<Effects>();
}

void buildPanels(Widget& canvas, BattleScene& battle) {
    Widget& panels = canvas.addWidget("Hud", Place::fill());
    battle.hud = &panels;
    battle.topBanner = &TopBanner::build(panels, battle);
    battle.sidebarGameStats = &SidebarGameStats::build(panels, battle);
    battle.currentNextWave = &CurrentNextWave::build(panels, battle);
    battle.towerSelectionMenu = &TowerSelectionMenu::build(panels, battle);
    battle.nextWaveButton = &NextWaveButton::build(panels, battle);
    battle.gameSpeed = &GameSpeed::build(panels, battle);
    // The handler captures the scene and looks up `mainManager` when pressed, because that handle
    // is still empty while the panels are being built.
    battle.menuButton = &kit::iconButton(
        panels, "PauseButton", Place::at(anchor::TOP_RIGHT, {-hud::EDGE, -hud::EDGE}, Vec2{hud::TOP_ROW}),
        kit::icon("pause"), kit::Tone::Blue, [&battle] { battle.mainManager->onMenuButtonPressed(); });
    battle.infoPanel = &InfoPanel::build(panels, battle);
    battle.infoPanelArcaneShards = &InfoPanelArcaneShards::build(panels, battle);
    battle.restartTimer = &RestartTimer::build(panels, battle);
    battle.noBlocking = &NoBlocking::build(panels);
    // Added after the panels so that the icons pass in front of them, and before the death flash,
    // which covers both.
    battle.flyingIcons = &panels.addWidget("FlyingIcons", Place::fill());
    battle.deathFlash = &DeathFlash::build(panels);
}

// These hang from the canvas itself and not from `hud`, so they lie over the whole group of
// panels. Moving a line here changes what covers what.
void buildCovers(Widget& canvas, BattleScene& battle) {
    battle.gameOverScreen = &GameOverScreen::build(canvas, battle);
    battle.overlays = &canvas.addWidget("Overlays", Place::fill());
    // Over the guide's tips too: while paused, the whole battle is dimmed alike.
    battle.pauseMenu = &PauseMenu::build(canvas, battle);
    battle.gameLoadScreen = &GameLoadScreen::build(canvas, battle);
    battle.loadingIcon = &kit::spinner(canvas, "LoadingIcon");
    battle.loadingIcon->setActive(false);
    battle.modalMessage = &ModalMessage::build(canvas);
    // The services were built before the canvas had a dialog, so ServerComm gets its pointer
    // afterwards.
    battle.serverComm->modalMessage = battle.modalMessage;
}

} // namespace

BattleScene& BattleScene::build(Scene& scene) {
    auto& battle = scene.services.addChild("BattleScene").add<BattleScene>();
    buildServices(scene.services, battle);
    buildWorld(scene, battle);
    buildPanels(scene.canvas, battle);
    buildCovers(scene.canvas, battle);
    // Comes last because the manager is handed the whole scene; by now every part built here has
    // its pointer, while those of the extensions are still null.
    battle.mainManager = &scene.controllers.addChild("MainManager").add<MainManager>(battle);
    return battle;
}

void BattleScene::play(int sound) const { audioManager->Play(sound); }

// The pitch varies between 0.9 and 1.1, a tenth either way, so that repeated sounds don't seem
// identical.
void BattleScene::playVaried(int sound) const { audioManager->PlayOneShot(sound, 0.9f, 1.1f, 1); }

} // namespace qorva
