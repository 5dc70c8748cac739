#pragma once

#include <string_view>
#include <vector>

namespace qorva {

enum class Wave { Sine, Triangle, Square, Saw, Bell, Noise };

/// How a note sounds.
struct Voice {
    Wave wave = Wave::Sine;
    float gain = 0.3f;
    /// Seconds to swell, and to die down to about a third.
    float attack = 0.004f, decay = 0.2f;
    /// The pitch at the note's end, as a factor.
    float glide = 1;

    constexpr Voice louder(float factor) const { return {wave, gain * factor, attack, decay, glide}; }
};

/// Mixes notes into a sound.
class Synth {
public:
    /// For noise, `hertz` is where its brightness is cut off.
    Synth& tone(float start, float length, float hertz, const Voice& voice);

    /// Plays a line such as "C5 - E5 . F#5": a name starts a note, "-" holds it, "." rests, "|" is only for the reader.
    /// A note rings on for `ring` seconds past its steps.
    Synth& notes(float start, float step, std::string_view line, const Voice& voice, float ring = 0.25f);

    Synth& echo(float delay, float feedback);

    std::vector<float> finish() const;

    /// Exactly `length` seconds, with what rings past the end folded into the beginning, so that it loops unheard.
    std::vector<float> finishLoop(float length);

private:
    std::vector<float> samples;
};

} // namespace qorva
