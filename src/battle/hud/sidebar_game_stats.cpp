/*
 * Refreshes the battle's counters at intervals, derives the number of waves cleared from them and
 * slides the panel in and out.
 */
#include "battle/hud/sidebar_game_stats.h"

#include "battle/hud/info_panel_arcane_shards.h"
#include "engine/scene/tween.h"

namespace qorva {
namespace {

constexpr int FRAMES_PER_REFRESH = 30;
constexpr float SIDEBAR_SLIDE_SECONDS = 0.5f;

float easeIn(float t) { return t * t * t * t * t; }

} // namespace

void SidebarGameStats::onUpdate() {
    if (counter++ % FRAMES_PER_REFRESH == 0)
        refreshGameStats();
}

void SidebarGameStats::refreshGameStats() {
    shotsFiredValue->setText(culture().grouped(shotsFired));
    enemiesKilledValue->setText(culture().grouped(enemiesKilled));
    // The exchange stores the new count before the call, so the shard panel is told only of a
    // change and can already read it.
    if (const int cleared = countWavesCleared(); cleared != std::exchange(wavesCleared_, cleared))
        battle.infoPanelArcaneShards->updateArcadeShardDesc();
    wavesClearedValue->setText(std::to_string(wavesCleared_));
}

// By head count alone, whichever wave each enemy came from.
int SidebarGameStats::countWavesCleared() const {
    // With waves of 10 and 15 and 22 enemies gone, 12 remain after the first and -3 after the
    // second, so one is cleared.
    int gone = enemiesKilled + livesLost, cleared = 0;
    for (const WaveData& wave : battle.config.waves) {
        gone -= wave.numToSpawn;
        if (gone < 0)
            break;
        ++cleared;
    }
    return cleared;
}

void SidebarGameStats::toggleMenu() {
    // The running slide reads menuVisible in each step, so a change halfway would make the panel
    // jump.
    if (slide.running())
        return;
    menuVisible = !menuVisible;
    slide =
        start(tween(SIDEBAR_SLIDE_SECONDS, [this](float t) { showSlide(menuVisible ? 1 - easeIn(t) : easeIn(t)); }));
}

} // namespace qorva
