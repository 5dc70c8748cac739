#pragma once

#include "art/kit.h"

namespace qorva {

class MainLobby;

/// The two volumes, and the ways to the release notes and to the people behind the game.
class Settings : public Component {
public:
    static Settings& build(Widget& parent, MainLobby& lobby);

    /// Each sets its slider and the mixer, and stores nothing.
    void initSoundEffectVolume(float value) const { soundEffects.init(value); }
    void initMusicVolume(float value) const { music.init(value); }

private:
    /// One slider, with the mixer parameter and the preference of its name.
    struct Volume {
        const char* name;
        Slider* slider = nullptr;
        Widget* onIcon = nullptr;
        Widget* offIcon = nullptr;

        void build(Widget& parent, float top, const char* caption, const std::string& icon);
        void init(float value) const;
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
