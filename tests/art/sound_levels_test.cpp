#include "art/sounds.h"
#include "art/synth.h"
#include "support/sound_meter.h"

#include <gmock/gmock.h>

#include <map>

namespace qorva {
namespace {

std::map<std::string, SoundLevels> effectLevels() {
    std::map<std::string, SoundLevels> levels;
    for (const SoundBank& bank : {battleSounds(), lobbySounds()})
        for (const AudioSource::Settings& sound : bank)
            if (!sound.loops)
                levels[sound.clip.name] = measure(sound.clip.render(), sound.volume);
    return levels;
}

float median(std::vector<float> values) {
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

TEST(Sounds, ANoteThatIsStillLoudWhenItsTimeIsUpFadesOutInsteadOfStopping) {
    const Voice held{Wave::Sine, 0.5f, 0.004f, 2};
    const std::vector<float> samples = Synth{}.tone(0, 0.2f, 440, held).finish();
    const SoundLevels levels = measure(samples, 1);
    EXPECT_GT(samples.size(), size_t(0.2f * sound_meter::RATE) * 5 / 4);
    EXPECT_LT(levels.sharpestFall, 12);

    // One that has died away by then ends where it was asked to.
    const Voice quick{Wave::Sine, 0.5f, 0.004f, 0.02f};
    EXPECT_EQ(Synth{}.tone(0, 0.2f, 440, quick).finish().size(), size_t(0.2f * sound_meter::RATE));
}

TEST(SoundMeter, FiltersAsASpeakerDoesAndReadsLoudnessAsBS1770Does) {
    using namespace sound_meter;
    const auto sine = [](double hertz) {
        std::vector<float> samples(static_cast<size_t>(RATE));
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = float(std::sin(2 * std::numbers::pi * hertz * double(i) / RATE));
        return samples;
    };
    // After the filter has settled, in dB against the sine itself.
    const auto gain = [&](double hertz, bool highPass, double corner) {
        const std::vector<float> in = sine(hertz), out = steeplyFiltered(in, corner, highPass);
        const std::vector<float> settledIn(in.begin() + in.size() / 2, in.end()),
            settledOut(out.begin() + out.size() / 2, out.end());
        return decibels(energy(settledOut) / energy(settledIn));
    };
    // A fourth-order Butterworth filter is 3 dB down at its corner, and 24 dB an octave beyond.
    EXPECT_NEAR(gain(300, true, 300), -3.01, 0.05);
    EXPECT_NEAR(gain(150, true, 300), -24.1, 0.2);
    EXPECT_NEAR(gain(2400, true, 300), 0, 0.05);
    EXPECT_NEAR(gain(8000, false, 8000), -3.01, 0.05);
    EXPECT_NEAR(gain(1000, false, 8000), 0, 0.05);

    // The standard's own reading of a full-scale sine at 1 kHz, and of a tenth of it.
    EXPECT_NEAR(loudness(sine(1000)), -3.01, 0.05);
    std::vector<float> quieter = sine(1000);
    for (float& sample : quieter)
        sample *= 0.1f;
    EXPECT_NEAR(loudness(quieter), -23.01, 0.05);
}

TEST(Sounds, CarryThroughSmallSpeakersAndNoneIsCutOffWhileLoud) {
    const std::map<std::string, SoundLevels> levels = effectLevels();
    std::vector<float> onSpeaker, onSmallSpeaker;
    for (const auto& [name, level] : levels) {
        SCOPED_TRACE(name);
        onSpeaker.push_back(level.onSpeaker);
        onSmallSpeaker.push_back(level.onSmallSpeaker);
        // A gate drops a loud sound to nothing within a few milliseconds; a quick tick falls far less.
        EXPECT_LT(level.sharpestFall, 60);
    }
    const struct {
        const char* speaker;
        float SoundLevels::*level;
        float median;
    } speakers[] = {{"a phone", &SoundLevels::onSpeaker, median(onSpeaker)},
                    {"a smaller speaker", &SoundLevels::onSmallSpeaker, median(onSmallSpeaker)}};
    for (const auto& [speaker, level, middle] : speakers) {
        SCOPED_TRACE(speaker);
        // What the player must notice is heard over a battle.
        for (const char* warning : {"blocked", "life lost", "new wave"}) {
            SCOPED_TRACE(warning);
            EXPECT_GE(levels.at(warning).*level, middle);
        }
        // A panel closes as loudly as it opens.
        for (const char* menu : {"open", "close"}) {
            SCOPED_TRACE(menu);
            EXPECT_NEAR(levels.at(menu).*level, middle, 3);
        }
        EXPECT_NEAR(levels.at("close").*level, levels.at("open").*level, 0.5);
    }
    // The rumbles must not vanish on a phone.
    for (const char* rumble : {"nuke", "heart"}) {
        SCOPED_TRACE(rumble);
        EXPECT_GE(levels.at(rumble).onSpeaker, median(onSpeaker) - 1);
    }
}

} // namespace
} // namespace qorva
