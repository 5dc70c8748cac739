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
    /// Begins the walk-through, or the prompt, at a `TutorialStep` step.
    virtual void showStep(int step) = 0;
    /// Ends a running walk-through, as a battle starts.
    virtual void reset() = 0;
};

} // namespace qorva
