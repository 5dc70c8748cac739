#pragma once

#include "engine/scene/component.h"

// What the lobby needs of the screens that other parts of the game plug into it. It runs without any of them.
namespace qorva {

class ArcadeScreen : public Component {
public:
    virtual void show() = 0;
    virtual void jumpToStageAfterStageAttempt() = 0;
};

class PlayerMapScreen : public Component {
public:
    virtual void show() = 0;
};

class LobbyGuide : public Component {
public:
    /// Whether the walk-through at a `TutorialStep` position is still to be done.
    virtual bool shouldShowStep(int position) const = 0;
    virtual void showStep(int step) = 0;
    virtual void reset() = 0;
};

/// The steps with which the lobby's screens begin a walk-through.
namespace GuideStep {
enum : int {
    TOURNAMENT_LIST = 103,
    TOURNAMENT_DETAILS = 112,
    AFTER_FIRST_BATTLE = 139,
    RELICS = 143,
    TOWERS = 148,
    FIND_PROFILE = 154,
    POWER_UPS = 157,
    ASK_FOR_REVIEW = 161
};
}

} // namespace qorva
