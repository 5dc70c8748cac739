#pragma once

#include "art/kit.h"

namespace qorva {

class MainLobby;

/// The two volumes, and the ways to the release notes and to the people behind the game.
class Settings : public Component {
public:
    static Settings& build(Widget& parent, MainLobby& lobby);

    /// Sets the mixer and the sliders from the stored preferences.
    void initVolumes();

private:
    /// One slider, with the mixer parameter and the preference of its name.
    struct Volume {
        const char* name;
        Slider* slider = nullptr;
        Widget* onIcon = nullptr;
        Widget* offIcon = nullptr;

        void build(Widget& parent, float top, const char* caption, const std::string& icon);
        void apply(float value) const;
        void change(float value) const;
    };

    void startTestingSoundEffectVolume();
    void endTestingSoundEffectVolume() { soundTest.stop(); }
    Routine TestSound();
    void onContactUsTouched();
    void onContactUsReleased();

    MainLobby* mainLobby = nullptr;
    Volume soundEffects{}, music{};
    Text* deviceId = nullptr;
    RoutineHandle soundTest;
    float touchContactUsStartTime = 0;
};

} // namespace qorva
