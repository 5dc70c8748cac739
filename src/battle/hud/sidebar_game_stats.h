#pragma once

#include "battle/battle_scene.h"
#include "engine/ui/text.h"

namespace qorva {

/// The battle's running figures, on a panel that can be slid away.
class SidebarGameStats : public BattlePart {
public:
    static SidebarGameStats& build(Widget& parent, BattleScene& battle);
    using BattlePart::BattlePart;

    /// Works out the waves cleared and shows the counters. Done twice a second anyway.
    void refreshGameStats();
    void showGameLength(std::string length) { gameLengthValue->setText(std::move(length)); }
    void towerBuilt(int count) { towersBuiltValue->setText(std::to_string(count)); }
    void towerSold(int count) { towersSoldValue->setText(std::to_string(count)); }
    int wavesCleared() const { return wavesCleared_; }

    int shotsFired = 0, enemiesKilled = 0, livesLost = 0;

private:
    void onUpdate() override;
    int countWavesCleared() const;
    void toggleMenu();
    /// From 0, with the panel on the screen, to 1, with only its tab there.
    void showSlide(float away);

    Widget *mainContent = nullptr, *hiddenTab = nullptr;
    Text *gameLengthValue = nullptr, *wavesClearedValue = nullptr, *enemiesKilledValue = nullptr;
    Text *shotsFiredValue = nullptr, *towersBuiltValue = nullptr, *towersSoldValue = nullptr;
    bool menuVisible = true;
    RoutineHandle slide;
    int counter = 0, wavesCleared_ = 0;
};

} // namespace qorva
