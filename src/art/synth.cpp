/*
 * Adds decaying tones into one growing buffer of samples and rounds off the sum at the end. Note
 * lines are translated into calls of `tone`, which does the actual synthesis. The echo and the
 * loop work on whatever the buffer holds when they are called, so they belong after the notes they
 * should affect.
 */
#include "art/synth.h"

#include "engine/audio/audio.h"
#include "engine/math.h"
#include "engine/random.h"

#include <sstream>

namespace qorva {
namespace {

constexpr auto RATE = float(AudioClip::SAMPLE_RATE);
constexpr float RELEASE_SECONDS = 0.02f, FADE_SECONDS = 0.3f;
constexpr int ECHO_REPEATS = 4;

size_t sampleAt(float seconds) { return size_t(seconds * RATE); }

/// Close enough for the ear, and far quicker than std::sin. `turns` is at least 0.
float sine(float turns) {
    // An eighth of a turn gives x = 0.75 and a parabola of 0.75, which the next line corrects to
    // 0.708; the true sine is 0.707.
    const float x = 1 - 2 * (turns - float(int(turns)));
    const float parabola = 4 * x * (1 - std::abs(x));
    return parabola * (0.775f + 0.225f * std::abs(parabola));
}

// The bright waves are built from their first few overtones only, which keeps them from being harsh.
float oscillate(Wave wave, float phase, float level) {
    // Overtones are whole multiples of the phase, so they stay seamless when `tone` wraps it at 1.
    // The bell's overtone shrinks with the square of the level, so a note starts bright and turns
    // pure.
    switch (wave) {
    case Wave::Triangle:
        return sine(phase) - sine(3 * phase) / 9;
    case Wave::Square:
        return sine(phase) + sine(3 * phase) / 3.5f + sine(5 * phase) / 8;
    case Wave::Saw:
        return 0.8f * (sine(phase) + sine(2 * phase) / 2 + sine(3 * phase) / 3.5f + sine(4 * phase) / 6);
    case Wave::Bell:
        return sine(phase) + sine(4 * phase) * 0.3f * level * level;
    default:
        return sine(phase);
    }
}

float hertzOf(const std::string& name) {
    // A letter's index is its semitone above C, with blanks standing for the black keys. F#6 is 5
    // + 1 - 9 + 24 = 21 semitones above A4, about 1480 Hz.
    constexpr std::string_view SCALE = "C D EF G A B";
    const size_t letter = SCALE.find(name.front());
    if (letter == std::string_view::npos || !std::isdigit(uint8_t(name.back())))
        throw std::invalid_argument(name + " is not a note");
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const int aboveA4 = int(letter) + accidental - 9 + (name.back() - '4') * 12;
    return 440 * std::exp2(float(aboveA4) / 12);
}

} // namespace

Synth& Synth::tone(float start, float length, float hertz, const Voice& voice) {
    const size_t first = sampleAt(start), held = sampleAt(length);
    // Both are factors per sample: the level falls to 1/e after `decay` seconds, and the step has
    // changed by `glide` after `held` samples.
    const float fading = std::exp(-1 / (voice.decay * RATE)), gliding = std::pow(voice.glide, 1 / float(held));
    // A note that is still loud when its time is up rings on and fades, for the longer the louder it is: cut off
    // short, it would end in a click of a gate.
    const size_t fade = std::max(sampleAt(RELEASE_SECONDS), sampleAt(FADE_SECONDS * std::pow(fading, float(held))));
    const size_t count = fade > sampleAt(RELEASE_SECONDS) ? held + fade : held;
    samples.resize(std::max(samples.size(), first + count));

    // Built from the start position, not from a clock.
    Random random{first};
    float phase = 0, level = 1, step = hertz / RATE, rough = 0, smooth = 0;
    for (size_t i = 0; i < count; ++i) {
        float value = 0;
        if (voice.wave == Wave::Noise) {
            // Two low-pass stages in a row, opened by the gliding pitch. Dividing by the root of
            // the openness makes up for the loudness that a narrow filter removes.
            const float openness = std::min(1.f, step * 2 * PI);
            rough += (random.range(-1, 1) - rough) * openness;
            smooth += (rough - smooth) * openness;
            value = smooth / std::sqrt(openness);
        } else {
            value = oscillate(voice.wave, phase, level);
        }
        const float left = float(count - i) / float(fade),
                    edges = std::min({1.f, float(i) / (voice.attack * RATE), left});
        samples[first + i] += value * level * edges * voice.gain;
        phase += step;
        phase -= float(int(phase));
        if (i < held)
            step *= gliding;
        level *= fading;
    }
    return *this;
}

Synth& Synth::notes(float start, float step, std::string_view line, const Voice& voice, float ring) {
    std::vector<std::string> steps;
    std::istringstream words{std::string{line}};
    for (std::string word; words >> word;)
        if (word != "|")
            steps.push_back(word);

    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] == "-" || steps[i] == ".")
            continue;
        // A "-" counts towards the note before it; after a rest or at the start it is silent.
        size_t held = 1;
        while (i + held < steps.size() && steps[i + held] == "-")
            ++held;
        tone(start + step * float(i), step * float(held) + ring, hertzOf(steps[i]), voice);
    }
    return *this;
}

Synth& Synth::echo(float delay, float feedback) {
    const size_t lag = sampleAt(delay);
    samples.resize(samples.size() + lag * ECHO_REPEATS);
    // Runs forward in place, so a sample picks up echoes already added: a feedback of 0.4 gives
    // repeats of 0.4, 0.16, 0.064 and 0.026.
    for (size_t i = lag; i < samples.size(); ++i)
        samples[i] += samples[i - lag] * feedback;
    return *this;
}

std::vector<float> Synth::finish() const {
    // Rounds off the peaks instead of clipping them.
    std::vector<float> limited = samples;
    for (float& sample : limited)
        sample /= std::sqrt(1 + sample * sample);
    return limited;
}

std::vector<float> Synth::finishLoop(float length) {
    const size_t count = sampleAt(length);
    // Folds before `finish` rounds, so the overlapping sums are limited too. A mix that is too
    // short is padded with silence.
    for (size_t i = count; i < samples.size(); ++i)
        samples[i % count] += samples[i];
    samples.resize(count);
    return finish();
}

} // namespace qorva
