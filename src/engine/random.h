#pragma once

#include <cstdint>

namespace qorva {

/// A small generator (SplitMix64) whose sequence for a seed is the same on every platform.
class Random {
public:
    explicit Random(uint64_t seed) : state(seed) {}

    uint64_t next() {
        uint64_t z = state += 0x9E3779B97F4A7C15ull;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ z >> 27) * 0x94D049BB133111EBull;
        return z ^ z >> 31;
    }
    /// A whole number from `lowest` to `highest`, both included.
    int whole(int lowest, int highest) { return lowest + int(next() % uint64_t(int64_t{highest} - lowest + 1)); }
    float range(float from, float to) { return from + (to - from) * (float(next() >> 40) / float(1 << 24)); }

private:
    uint64_t state;
};

} // namespace qorva
