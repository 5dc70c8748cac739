/*
 * Shows the current wave's figures at once, while the row of portraits takes a second to move up
 * by one. The portraits never change places for good: after each slide they jump back and take on
 * new pictures.
 */
#include "battle/hud/current_next_wave.h"

#include "art/models.h"
#include "battle/enemies/enemy.h"
#include "engine/scene/tween.h"

namespace qorva {
namespace {

constexpr float SLIDE_SECONDS = 1;

} // namespace

void CurrentNextWave::init() {
    setCurrentWaveDetails(0);
    setEnemyImages(0);
}

void CurrentNextWave::advanceNextWave(int wave) {
    setCurrentWaveDetails(wave);
    // The first wave was set up by init and has no wave before it to slide away from.
    if (wave == 0)
        return;
    // Two slides at once would fight over the same portraits.
    slide.stop();
    slide = start(MoveEnemyImages(wave));
}

void CurrentNextWave::setCurrentWaveDetails(int waveNum) {
    const WaveData& wave = battle.config.waves[size_t(waveNum)];
    currentWaveText->setText(fmt::format("Wave {} / {}", waveNum + 1, battle.config.waves.size()));
    enemyNameText->setText(std::string(ENEMY_KINDS[size_t(wave.enemyId)].displayName));
    enemyGoldText->setText(std::to_string(wave.gold));
    enemyHpText->setText(culture().number(Enemy::hitPointsOf(wave)) + " HP");
}

void CurrentNextWave::setEnemyImages(int firstWave) {
    const std::vector<WaveData>& waves = battle.config.waves;
    auto wave = size_t(firstWave);
    for (Image* portrait : enemyImages) {
        // Slots past the last wave stay empty.
        portrait->sprite = wave < waves.size() ? enemyPortrait(waves[wave].enemyId) : nullptr;
        ++wave;
    }
    showSlide(0);
}

Routine CurrentNextWave::MoveEnemyImages(int waveNum) {
    setEnemyImages(waveNum - 1);
    co_await tween(SLIDE_SECONDS, [this](float t) { showSlide(t); });
    // Each picture moves to the portrait whose resting slot it has just reached, so the jump back
    // cannot be seen.
    setEnemyImages(waveNum);
}

} // namespace qorva
