#include "Random.h"

namespace tv::soundgen {

Random::Random(std::uint64_t seed) : state_(seed) {}

// SplitMix64: tiny, fast, and good enough for noise and musical choices.
std::uint32_t Random::NextU32() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

float Random::Uniform(float lo, float hi) {
    const float unit = static_cast<float>(NextU32() >> 8) / static_cast<float>(1u << 24);
    return lo + (hi - lo) * unit;
}

int Random::Below(int n) {
    return static_cast<int>(NextU32() % static_cast<std::uint32_t>(n));
}

}  // namespace tv::soundgen
