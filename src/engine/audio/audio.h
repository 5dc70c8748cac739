#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qorva {

/// A mono sound, made only when a real device first needs it.
struct AudioClip {
    static constexpr int SAMPLE_RATE = 32000;

    /// Unique in the game.
    std::string name;
    std::function<std::vector<float>()> render;
};

class AudioDevice {
public:
    using Voice = uint64_t;

    virtual ~AudioDevice() = default;
    virtual Voice play(const AudioClip& clip, float gain, float pitch, bool loops) = 0;
    /// These two ignore a voice that has ended.
    virtual void setGain(Voice voice, float gain) = 0;
    virtual void stop(Voice voice) = 0;
};

class SilentAudio : public AudioDevice {
public:
    Voice play(const AudioClip&, float, float, bool) override { return 0; }
    void setGain(Voice, float) override {}
    void stop(Voice) override {}
};

/// The speakers, or silence when there are none.
std::unique_ptr<AudioDevice> openAudioDevice();

class AudioSource;

/// Volumes by name, each in force for the sources that are routed to it.
class AudioMixer {
public:
    /// This and anything lower is silent.
    static constexpr float SILENCE_DECIBELS = -80;

    explicit AudioMixer(AudioDevice& output) : device(output) {}

    void setDecibels(const std::string& parameter, float decibels);
    float gain(const std::string& parameter) const;

private:
    friend class AudioSource;

    AudioDevice& device;
    std::map<std::string, float> gains;
    std::vector<AudioSource*> sources;
};

class AudioSource {
public:
    struct Settings {
        AudioClip clip;
        std::string mixerParameter;
        float volume = 1;
        bool loops = false;
    };

    AudioSource(AudioMixer& routedTo, Settings wanted);
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    /// From the beginning.
    void play();
    /// On top of whatever is playing.
    void playOneShot(float volumeScale);
    void stop();

    float volume() const { return settings.volume; }
    void setVolume(float value);

    float pitch = 1;

private:
    float gain() const { return settings.volume * mixer.gain(settings.mixerParameter); }

    AudioMixer& mixer;
    Settings settings;
    AudioDevice::Voice voice = 0;
};

} // namespace qorva
