#pragma once

#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace qorva {

/// How loud a rendered sound is as a player hears it, in decibels of full scale.
struct SoundLevels {
    /// The loudest 50 ms.
    float loudest = 0;
    /// The same through a phone's small speaker, which plays little under 300 Hz.
    float onSpeaker = 0;
    /// The part of its energy under 200 Hz.
    float lowShare = 0;
    /// The steepest fall in 30 ms from within 15 dB of its loudest: a note that is cut off while still loud falls far.
    float sharpestFall = 0;
};

namespace sound_meter {

constexpr float RATE = float(AudioClip::SAMPLE_RATE);

/// One Butterworth section of the second order.
inline std::vector<float> filtered(const std::vector<float>& samples, float hertz, bool highPass) {
    const float omega = 2 * std::numbers::pi_v<float> * hertz / RATE, alpha = std::sin(omega) / std::sqrt(2.f);
    const float cosine = std::cos(omega), a0 = 1 + alpha;
    const float b0 = (highPass ? (1 + cosine) : (1 - cosine)) / 2 / a0,
                b1 = (highPass ? -(1 + cosine) : 1 - cosine) / a0;
    const float a1 = -2 * cosine / a0, a2 = (1 - alpha) / a0;
    std::vector<float> out(samples.size());
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float x = samples[i], y = b0 * x + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        out[i] = y;
    }
    return out;
}

/// Fourth order: two sections.
inline std::vector<float> steeplyFiltered(const std::vector<float>& samples, float hertz, bool highPass) {
    return filtered(filtered(samples, hertz, highPass), hertz, highPass);
}

inline float decibels(double meanSquare) { return 10 * float(std::log10(std::max(meanSquare, 1e-12))); }

/// The level of each window of `seconds`, a window every 5 ms.
inline std::vector<float> windowLevels(const std::vector<float>& samples, float seconds) {
    const size_t width = size_t(seconds * RATE), hop = size_t(0.005f * RATE);
    std::vector<float> levels;
    for (size_t start = 0; start + width <= samples.size(); start += hop) {
        double sum = 0;
        for (size_t i = start; i < start + width; ++i)
            sum += double(samples[i]) * samples[i];
        levels.push_back(decibels(sum / double(width)));
    }
    return levels;
}

inline float loudest(const std::vector<float>& samples) { return std::ranges::max(windowLevels(samples, 0.05f)); }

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
    // Silence after the end, so that a sound that stops while loud is seen to fall.
    samples.resize(samples.size() + size_t(0.08f * RATE));

    SoundLevels levels;
    levels.loudest = loudest(samples);
    levels.onSpeaker = loudest(steeplyFiltered(samples, 300, true));
    levels.lowShare = float(energy(steeplyFiltered(samples, 200, false)) / std::max(energy(samples), 1e-12));

    const std::vector<float> envelope = windowLevels(samples, 0.01f);
    const float top = std::ranges::max(envelope);
    constexpr size_t LATER = 6; // 30 ms in steps of 5 ms
    for (size_t i = 0; i + LATER < envelope.size(); ++i)
        if (envelope[i] >= top - 15)
            levels.sharpestFall = std::max(levels.sharpestFall, envelope[i] - envelope[i + LATER]);
    return levels;
}

} // namespace qorva
