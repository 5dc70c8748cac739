/*
 * Plays a scene's sounds through one source per sound, with a guard that drops quick repeats. Play
 * and PlayOneShot share that guard, so either one can block the other for the same sound. A single
 * routine handle serves all fades, so starting a fade ends the one before.
 */
#include "core/audio_manager.h"

#include "engine/engine.h"

namespace qorva {
namespace {

constexpr int SHORTEST_GUARD_FRAMES = 6, LONGEST_GUARD_FRAMES = 9;
constexpr float MUSIC_FADE_SECONDS = 1;

} // namespace

AudioManager::AudioManager(const SoundBank& bank) : soundFrame(bank.size()) {
    // A deque does not move its elements when it grows at the end, so pointers such as the one
    // FadeOut holds stay valid.
    for (const AudioSource::Settings& sound : bank)
        sounds.emplace_back(engine().mixer, sound);
}

bool AudioManager::passesGuard(int sound) {
    // Throws for an unknown number, which lets the callers index `sounds` without a check.
    int64_t& freeFrom = soundFrame.at(size_t(sound));
    if (frame < freeFrom)
        return false;
    // At frame 100 a draw of 7 blocks the sound through frame 106 and frees it at 107.
    freeFrom = frame + variation.whole(SHORTEST_GUARD_FRAMES, LONGEST_GUARD_FRAMES);
    return true;
}

void AudioManager::Play(int sound, float delay) {
    // The guard is asked when the delay ends, not when the sound is requested.
    if (delay > 0)
        after(delay, [this, sound] { Play(sound); });
    else if (passesGuard(sound))
        sounds[size_t(sound)].play();
}

void AudioManager::PlayOneShot(int sound, float minPitch, float maxPitch, float volume) {
    if (!passesGuard(sound))
        return;
    AudioSource& source = sounds[size_t(sound)];
    source.pitch = variation.range(minPitch, maxPitch);
    source.playOneShot(volume);
}

void AudioManager::fadeOut(int sound) {
    fadeOutRoutine.stop();
    fadeOutRoutine = start(FadeOut(&sounds.at(size_t(sound))));
}

Routine AudioManager::FadeOut(AudioSource* source) {
    const float startVolume = source->volume();
    // The length in frames is fixed at the start: at 0.02 seconds a frame it is 50. The lower
    // bound prevents a division by zero.
    const float frames = MUSIC_FADE_SECONDS / std::max(deltaTime(), 0.001f);
    for (int step = 0; float(step) <= frames; ++step) {
        source->setVolume(startVolume * (1 - smoothstep(float(step) / frames)));
        co_await nextFrame();
    }
    // Stopped before the volume returns, or the sound would be heard at full strength.
    source->stop();
    source->setVolume(startVolume);
}

} // namespace qorva
