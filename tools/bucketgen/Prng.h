#pragma once
// The daily pictures' random source. A picture must come out the same on every machine and
// with every standard library, so this is SplitMix64 with integer-only helpers: the standard
// distributions are free to differ between implementations.
#include <cstdint>

namespace tv {

class Prng {
public:
    explicit Prng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1; the tiny modulo bias does not matter for pictures, and it is the same everywhere.
    int Below(int n) {
        return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n));
    }
    // lo .. hi, both included.
    int Range(int lo, int hi) { return lo + Below(hi - lo + 1); }
    bool Percent(int chance) { return Below(100) < chance; }

private:
    std::uint64_t state_;
};

}  // namespace tv
