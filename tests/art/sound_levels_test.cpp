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

TEST(Sounds, CarryThroughAPhoneSpeakerAndNoneIsCutOffWhileLoud) {
    const std::map<std::string, SoundLevels> levels = effectLevels();
    std::vector<float> onSpeaker;
    for (const auto& [name, level] : levels) {
        SCOPED_TRACE(name);
        onSpeaker.push_back(level.onSpeaker);
        // A gate drops a loud sound to nothing within a few milliseconds; a quick tick falls far less.
        EXPECT_LT(level.sharpestFall, 40);
    }
    const float middle = median(onSpeaker);

    // The warnings must be heard over a battle, and the rumbles must not vanish on a phone.
    for (const char* warning : {"blocked", "new wave"}) {
        SCOPED_TRACE(warning);
        EXPECT_GE(levels.at(warning).onSpeaker, middle);
    }
    for (const char* rumble : {"nuke", "heart", "life lost"}) {
        SCOPED_TRACE(rumble);
        EXPECT_GE(levels.at(rumble).onSpeaker, middle - 1);
    }
    for (const char* menu : {"open", "close"}) {
        SCOPED_TRACE(menu);
        EXPECT_NEAR(levels.at(menu).onSpeaker, middle, 3);
    }
}

} // namespace
} // namespace qorva
