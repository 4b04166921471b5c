#pragma once
// One periodic (or noise) source with its own phase. The frequency is given per sample, so
// sweeps and vibrato are just a changing argument.
#include <cstdint>

#include "Random.h"

namespace tv::soundgen {

enum class Waveform { Sine, Triangle, Square, Noise };

class Oscillator {
public:
    Oscillator(Waveform wave, int sampleRate, std::uint64_t seed = 1, double phase = 0.0);

    // Returns the current sample in [-1, 1] and advances by one sample at `hz`.
    float Next(float hz);

private:
    float SoftSquare(double increment) const;

    Waveform wave_;
    double invRate_;
    double phase_;  // 0..1
    Random noise_;
};

}  // namespace tv::soundgen
