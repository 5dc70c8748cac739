#pragma once

#include "art/sounds.h"
#include "engine/random.h"
#include "engine/scene/component.h"

#include <deque>

namespace qorva {

/// A scene's sounds, by their number in `GameAudio` or `LobbyAudio`. A sound that was played in the last few frames
/// is not played again, so that a crowd of events does not stack it.
class AudioManager : public Component {
public:
    explicit AudioManager(const SoundBank& bank);

    void Play(int sound, float delay = 0);
    void PlayOneShot(int sound, float minPitch, float maxPitch, float volume);

    /// Fades a sound out over a second, then stops it and gives it its volume back.
    void fadeOut(int sound);
    /// The sound plays on at the volume it had reached.
    void stopMusicFadeOut() { fadeOutRoutine.stop(); }

private:
    void onUpdate() override { ++frame; }
    bool passesGuard(int sound);
    Routine FadeOut(AudioSource* source);

    std::deque<AudioSource> sounds;
    std::vector<int64_t> soundFrame;
    int64_t frame = 0;
    RoutineHandle fadeOutRoutine;
    /// For pitches and guards, so that what is heard never changes how a battle goes.
    Random variation{1};
};

} // namespace qorva
