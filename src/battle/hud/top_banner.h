#pragma once

#include "battle/battle_scene.h"
#include "engine/ui/text.h"

#include <fmt/format.h>

namespace qorva {

/// The player's gold, lives and score, and the clock that sends the waves.
class TopBanner : public BattlePart {
public:
    static TopBanner& build(Widget& parent, BattleScene& battle);
    using BattlePart::BattlePart;

    void init();

    void addGold(int amount);
    void removeGold(int amount) { addGold(-amount); }
    void addLives(int amount);
    /// Returns whether that was the last one.
    bool lostLife();
    void addScore(float amount);

    /// One frame of the clock. Returns the second that it has just begun to show, or -1.
    int updateTimeRemaining();
    /// Returns whether a wave was sent.
    bool spawnNextWaveEarly(int bonusPoints);
    void addBonusTime(float amount);
    void pauseTimer() { isPaused = true; }
    void unpauseTimer() { isPaused = false; }
    /// The last wave is out.
    void clearTimer();

    /// As in 1:15.
    static std::string formatTime(int seconds) { return fmt::format("{}:{:02}", seconds / 60, seconds % 60); }

    int gold = 0, lives = 0;
    float score = 0;
    /// The next wave to be sent.
    int wave = 0;
    /// How long the clock has run: the time of the action log.
    float gameplayTime = 0;
    int secondsPlayed = 0;

    /// For rewards to fly to, and for the guide to point at.
    Widget *goldCoinIcon = nullptr, *livesHeartIcon = nullptr, *trophyIcon = nullptr, *timeHolder = nullptr;

private:
    void sendWave(int bonusPoints);
    void showTime(int seconds);
    void setSecondsPlayed(int seconds);

    Text *goldText = nullptr, *timeText = nullptr, *livesText = nullptr, *scoreText = nullptr;
    bool allWavesSpawned = false, isPaused = false;
    float timeRemaining = 0, currentlyDisplayedTime = 0;
};

} // namespace qorva
