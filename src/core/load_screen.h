#pragma once

#include "engine/ui/control.h"

namespace qorva {

/// A cover over the whole screen, with the game's name and a progress bar.
class LoadScreen : public Component {
public:
    /// Adds a cover of any class derived from this one, in front of what `canvas` holds so far.
    template <class Cover = LoadScreen> static Cover& build(Widget& canvas, std::string name) {
        Cover& cover = canvas.addWidget(std::move(name), Place::fill()).template add<Cover>();
        cover.layOut();
        return cover;
    }

    /// Turns opaque with an empty bar, and loads a scene behind it. The cover must be active.
    void loadScene(const std::string& scene);

    /// Fades to nothing in half a second, then calls `done`; the cover stays active.
    void fadeOut(std::function<void()> done);

protected:
    ProgressBar* progressBar = nullptr;

private:
    void layOut();
    Routine ShowProgress();
    Routine FadeOut(std::function<void()> done);
};

/// Hides the lobby until the player's data has arrived, and again while a battle loads.
class LobbyLoadScreen : public LoadScreen {
public:
    /// Given the flag of `fadeOutToLobbyScreen`.
    std::function<void(bool showingChangeUsername)> onDoneFading;

    void waitForLobbyToLoad() { progressBar->setValue(1); }
    void fadeOutToLobbyScreen(bool showingChangeUsername);
    void loadGame();
};

} // namespace qorva
