#pragma once
// Deterministic pseudo-random numbers: every clip is rebuilt bit for bit from its seed, so a
// rebuild never changes a sound unless its recipe changed.
#include <cstdint>

namespace tv::soundgen {

class Random {
public:
    explicit Random(std::uint64_t seed);

    std::uint32_t NextU32();
    // Uniform in [lo, hi).
    float Uniform(float lo, float hi);
    // Uniform in [-1, 1).
    float Bipolar() { return Uniform(-1.0f, 1.0f); }
    // Uniform integer in [0, n); n must be positive.
    int Below(int n);

private:
    std::uint64_t state_;
};

}  // namespace tv::soundgen
