// Prints how loud each of the game's sounds is, as a table: sound-levels [battle|lobby]
#include "art/sounds.h"
#include "support/sound_meter.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

int main(int argc, char** argv) {
    using namespace qorva;
    // Without an argument both banks are printed.
    const std::string_view only = argc > 1 ? argv[1] : "";
    fmt::print("| bank | sound | loudest dB | on a phone LUFS | on a small speaker LUFS | under 200 Hz | sharpest fall "
               "dB |\n|---|---|---|---|---|---|---|\n");
    std::vector<float> loudest, onSpeaker, onSmallSpeaker;
    for (const auto& [bank, sounds] : {std::pair{"battle", battleSounds()}, std::pair{"lobby", lobbySounds()}}) {
        if (!only.empty() && only != bank)
            continue;
        for (const AudioSource::Settings& sound : sounds) {
            // Looping sounds get no row and do not enter the medians.
            if (sound.loops)
                continue;
            // Measured at the volume set for the sound, so the table reflects the level it is
            // played at and not just the clip.
            const SoundLevels levels = measure(sound.clip.render(), sound.volume);
            loudest.push_back(levels.loudest);
            onSpeaker.push_back(levels.onSpeaker);
            onSmallSpeaker.push_back(levels.onSmallSpeaker);
            // `lowShare` is a fraction: 0.25 is printed as 25%.
            fmt::print("| {} | {} | {:.1f} | {:.1f} | {:.1f} | {:.0f}% | {:.1f} |\n", bank, sound.clip.name,
                       levels.loudest, levels.onSpeaker, levels.onSmallSpeaker, levels.lowShare * 100,
                       levels.sharpestFall);
        }
    }
    // Takes a copy because `nth_element` reorders the values. For an even count it picks the upper
    // of the middle two: 1, 2, 3, 4 gives 3.
    const auto median = [](std::vector<float> values) {
        std::ranges::nth_element(values, values.begin() + values.size() / 2);
        return values[values.size() / 2];
    };
    // Each column has its own median, so this row need not match any single sound.
    fmt::print("| | median | {:.1f} | {:.1f} | {:.1f} | | |\n", median(loudest), median(onSpeaker),
               median(onSmallSpeaker));
}
