#pragma once

#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace qorva {

/// How loud a rendered sound is as a player hears it.
struct SoundLevels {
    /// The loudest 50 ms, in decibels of full scale.
    float loudest = 0;
    /// The loudness (BS.1770, in LUFS) of the loudest 400 ms through a phone's small speaker, which plays little
    /// under 300 Hz, and through a smaller one still, which loses what lies under 600 Hz and over 8 kHz too.
    float onSpeaker = 0, onSmallSpeaker = 0;
    /// The part of its energy under 200 Hz.
    float lowShare = 0;
    /// The steepest fall in 30 ms from within 15 dB of its loudest: a note that is cut off while still loud falls far.
    float sharpestFall = 0;
};

namespace sound_meter {

constexpr double RATE = AudioClip::SAMPLE_RATE;

/// A filter section of the second order.
struct Biquad {
    double b0, b1, b2, a1, a2;

    /// From the audio cookbook's high- or low-pass of this quality.
    static Biquad pass(double hertz, double quality, bool highPass) {
        const double omega = 2 * std::numbers::pi * hertz / RATE, alpha = std::sin(omega) / (2 * quality);
        const double cosine = std::cos(omega), a0 = 1 + alpha;
        const double side = (highPass ? 1 + cosine : 1 - cosine) / 2 / a0;
        return {side, (highPass ? -2 : 2) * side, side, -2 * cosine / a0, (1 - alpha) / a0};
    }

    std::vector<float> operator()(const std::vector<float>& samples) const {
        std::vector<float> out(samples.size());
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            const double x = samples[i], y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = x, y2 = y1, y1 = y;
            out[i] = float(y);
        }
        return out;
    }
};

/// A fourth-order Butterworth filter: two sections whose qualities place its poles evenly on the circle, so that it
/// is 3 dB down at `hertz` and falls 24 dB an octave beyond.
inline std::vector<float> steeplyFiltered(const std::vector<float>& samples, double hertz, bool highPass) {
    constexpr double QUALITIES[] = {0.5412, 1.3066};
    return Biquad::pass(hertz, QUALITIES[1], highPass)(Biquad::pass(hertz, QUALITIES[0], highPass)(samples));
}

/// BS.1770's weighting of how loud each pitch sounds: a shelf that lifts what lies above 1.5 kHz by 4 dB, then a
/// gentle high-pass at 38 Hz. Its coefficients, given there for 48 kHz, are worked out anew for this rate.
inline std::vector<float> loudnessWeighted(const std::vector<float>& samples) {
    const double shelfK = std::tan(std::numbers::pi * 1681.974450955533 / RATE), shelfQ = 0.7071752369554196;
    const double high = std::pow(10, 3.999843853973347 / 20), band = std::pow(high, 0.4996667741545416);
    const double shelfA0 = 1 + shelfK / shelfQ + shelfK * shelfK;
    const Biquad shelf{(high + band * shelfK / shelfQ + shelfK * shelfK) / shelfA0,
                       2 * (shelfK * shelfK - high) / shelfA0,
                       (high - band * shelfK / shelfQ + shelfK * shelfK) / shelfA0, 2 * (shelfK * shelfK - 1) / shelfA0,
                       (1 - shelfK / shelfQ + shelfK * shelfK) / shelfA0};
    const double passK = std::tan(std::numbers::pi * 38.13547087602444 / RATE), passQ = 0.5003270373238773;
    const double passA0 = 1 + passK / passQ + passK * passK;
    const Biquad highPass{1, -2, 1, 2 * (passK * passK - 1) / passA0, (1 - passK / passQ + passK * passK) / passA0};
    return highPass(shelf(samples));
}

inline float decibels(double meanSquare) { return 10 * float(std::log10(std::max(meanSquare, 1e-12))); }

/// The mean square of each window of `seconds`, a window every millisecond.
inline std::vector<double> windowPowers(const std::vector<float>& samples, double seconds) {
    const size_t width = size_t(seconds * RATE), hop = size_t(0.001 * RATE);
    std::vector<double> sums{0};
    for (const float sample : samples)
        sums.push_back(sums.back() + double(sample) * sample);
    std::vector<double> powers;
    for (size_t start = 0; start + width <= samples.size(); start += hop)
        powers.push_back((sums[start + width] - sums[start]) / double(width));
    return powers;
}

inline std::vector<float> windowLevels(const std::vector<float>& samples, double seconds) {
    std::vector<float> levels;
    for (const double power : windowPowers(samples, seconds))
        levels.push_back(decibels(power));
    return levels;
}

inline float loudest(const std::vector<float>& samples) { return std::ranges::max(windowLevels(samples, 0.05)); }

/// BS.1770's loudness of the loudest 400 ms, in LUFS: a full-scale sine at 1 kHz reads about -3.
inline float loudness(const std::vector<float>& samples) {
    return -0.691f + decibels(std::ranges::max(windowPowers(loudnessWeighted(samples), 0.4)));
}

inline double energy(const std::vector<float>& samples) {
    double sum = 0;
    for (float sample : samples)
        sum += double(sample) * sample;
    return sum;
}

} // namespace sound_meter

/// Measures `samples` as played at `volume`.
inline SoundLevels measure(std::vector<float> samples, float volume) {
    using namespace sound_meter;
    for (float& sample : samples)
        sample *= volume;
    // Silence after the end, so that a sound that stops while loud is seen to fall, and so that the shortest sound
    // fills a window of loudness.
    samples.resize(std::max(samples.size() + size_t(0.08 * RATE), size_t(0.4 * RATE)));

    SoundLevels levels;
    levels.loudest = loudest(samples);
    levels.onSpeaker = loudness(steeplyFiltered(samples, 300, true));
    levels.onSmallSpeaker = loudness(steeplyFiltered(steeplyFiltered(samples, 600, true), 8000, false));
    levels.lowShare = float(energy(steeplyFiltered(samples, 200, false)) / std::max(energy(samples), 1e-12));

    const std::vector<float> envelope = windowLevels(samples, 0.01);
    const float top = std::ranges::max(envelope);
    constexpr size_t LATER = 30; // milliseconds
    for (size_t i = 0; i + LATER < envelope.size(); ++i)
        if (envelope[i] >= top - 15)
            levels.sharpestFall = std::max(levels.sharpestFall, envelope[i] - envelope[i + LATER]);
    return levels;
}

} // namespace qorva
