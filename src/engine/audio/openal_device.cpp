/*
 * Plays clips through OpenAL on a fixed set of 48 sources. A sound takes a source that is not
 * playing and gets a fresh voice number, by which later calls find it again. Samples are rendered
 * on first use and kept in a buffer per clip name. Without a usable device, a silent one takes its
 * place.
 */
#include "engine/audio/audio.h"
#include "engine/log.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <array>

namespace qorva {
namespace {

class OpenAlDevice : public AudioDevice {
public:
    OpenAlDevice(ALCdevice* opened, ALCcontext* made) : device(opened), context(made) {
        // OpenAL calls act on the current context, so this has to come before the sources are
        // made.
        alcMakeContextCurrent(context);
        for (Channel& channel : channels)
            alGenSources(1, &channel.source);
    }
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    ~OpenAlDevice() override {
        // Sources go before buffers, since OpenAL refuses to delete a buffer that is still
        // attached to a source. The context is released before it is destroyed, and the device is
        // closed last.
        for (Channel& channel : channels)
            alDeleteSources(1, &channel.source);
        for (auto& [name, buffer] : buffers)
            alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    Voice play(const AudioClip& clip, float gain, float pitch, bool loops) override {
        const auto idle = std::ranges::find_if(channels, [](const Channel& channel) {
            ALint state = 0;
            alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
            return state != AL_PLAYING;
        });
        // With all 48 channels playing, the new sound is dropped; 0 tells the caller that there is
        // no voice.
        if (idle == channels.end())
            return 0;
        alSourcei(idle->source, AL_BUFFER, ALint(bufferFor(clip)));
        alSourcei(idle->source, AL_LOOPING, loops);
        alSourcef(idle->source, AL_GAIN, gain);
        alSourcef(idle->source, AL_PITCH, pitch);
        alSourcePlay(idle->source);
        // Numbers start at 1 and are not reused, so an old voice no longer matches once its
        // channel plays something else.
        return idle->voice = ++voicesPlayed;
    }

    void setGain(Voice voice, float gain) override {
        if (const auto found = std::ranges::find(channels, voice, &Channel::voice); found != channels.end())
            alSourcef(found->source, AL_GAIN, gain);
    }

    void stop(Voice voice) override {
        if (const auto found = std::ranges::find(channels, voice, &Channel::voice); found != channels.end())
            alSourceStop(found->source);
    }

private:
    struct Channel {
        ALuint source = 0;
        Voice voice = 0;
    };

    ALuint bufferFor(const AudioClip& clip) {
        // A new name starts at 0, which marks a buffer not made yet. Two clips with the same name
        // would share the first one's sound.
        ALuint& buffer = buffers[clip.name];
        if (!buffer) {
            std::vector<int16_t> samples;
            // Clamping comes first, because a value beyond the 16-bit range cannot be converted:
            // 1.5 becomes 32767, and 0.5 becomes 16383.
            for (const float sample : clip.render())
                samples.push_back(int16_t(std::clamp(sample, -1.f, 1.f) * INT16_MAX));
            alGenBuffers(1, &buffer);
            alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), ALsizei(samples.size() * sizeof(int16_t)),
                         AudioClip::SAMPLE_RATE);
        }
        return buffer;
    }

    ALCdevice* device;
    ALCcontext* context;
    std::array<Channel, 48> channels{};
    std::map<std::string, ALuint> buffers;
    Voice voicesPlayed = 0;
};

} // namespace

std::unique_ptr<AudioDevice> openAudioDevice() {
    if (ALCdevice* device = alcOpenDevice(nullptr)) {
        if (ALCcontext* context = alcCreateContext(device, nullptr))
            return std::make_unique<OpenAlDevice>(device, context);
        // The device opened but gave no context, so it is closed here; otherwise OpenAlDevice
        // takes over both and closes them.
        alcCloseDevice(device);
    }
    logLine("No audio device; playing without sound");
    return std::make_unique<SilentAudio>();
}

} // namespace qorva
