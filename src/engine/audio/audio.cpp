/*
 * Plays clips through a device at the source's own volume times its mixer gain. Sources register
 * with the mixer for as long as they live, so that a change of gain reaches sounds already
 * playing; the mixer must therefore outlive them.
 */
#include "engine/audio/audio.h"

#include <cmath>
#include <utility>

namespace qorva {

void AudioMixer::setDecibels(const std::string& parameter, float decibels) {
    // Converts to a linear factor: 0 dB gives 1, -20 dB gives 0.1, and -80 dB or less gives
    // exactly 0.
    gains[parameter] = decibels > SILENCE_DECIBELS ? std::pow(10.f, decibels / 20) : 0;
    for (AudioSource* source : sources)
        source->setVolume(source->volume());
}

float AudioMixer::gain(const std::string& parameter) const {
    const auto found = gains.find(parameter);
    // A parameter that was never set leaves the volume unchanged.
    return found == gains.end() ? 1 : found->second;
}

AudioSource::AudioSource(AudioMixer& routedTo, Settings wanted) : mixer(routedTo), settings(std::move(wanted)) {
    mixer.sources.push_back(this);
}

AudioSource::~AudioSource() {
    stop();
    std::erase(mixer.sources, this);
}

void AudioSource::play() {
    stop();
    voice = mixer.device.play(settings.clip, gain(), pitch, settings.loops);
}

void AudioSource::playOneShot(float volumeScale) {
    // The voice is not kept, so stop and setVolume do not affect it afterwards.
    mixer.device.play(settings.clip, gain() * volumeScale, pitch, false);
}

void AudioSource::stop() {
    if (voice)
        mixer.device.stop(std::exchange(voice, 0));
}

void AudioSource::setVolume(float value) {
    settings.volume = value;
    if (voice)
        mixer.device.setGain(voice, gain());
}

} // namespace qorva
