/*
 * Produces one sample per call from a phase kept between 0 and 1, and only then advances it. A new
 * frequency changes the next step, not the phase, so sweeps stay continuous.
 */
#include "Oscillator.h"

#include <cmath>
#include <numbers>

namespace tv::soundgen {

Oscillator::Oscillator(Waveform wave, int sampleRate, std::uint64_t seed, double phase)
    : wave_(wave), invRate_(1.0 / sampleRate), phase_(phase), noise_(seed) {}

// PolyBLEP smooths the two jumps of a square wave; a naive square aliases into harsh whistles.
static double Blep(double t, double dt) {
    // Just after a jump the correction rises from -1 to 0, and just before one from 0 to 1. At
    // phase 0 it turns the square's 1 into 0, the middle of the jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

float Oscillator::SoftSquare(double increment) const {
    double v = phase_ < 0.5 ? 1.0 : -1.0;
    v += Blep(phase_, increment);
    // Moves the falling edge at 0.5 to phase 0, so the same correction serves with its sign
    // reversed.
    double shifted = phase_ + 0.5;
    if (shifted >= 1.0) shifted -= 1.0;
    v -= Blep(shifted, increment);
    return static_cast<float>(v);
}

float Oscillator::Next(float hz) {
    const double increment = hz * invRate_;
    float out = 0.0f;
    switch (wave_) {
        case Waveform::Sine:
            out = static_cast<float>(std::sin(2.0 * std::numbers::pi * phase_));
            break;
        case Waveform::Triangle:
            out = static_cast<float>(phase_ < 0.5 ? 4.0 * phase_ - 1.0 : 3.0 - 4.0 * phase_);
            break;
        case Waveform::Square:
            out = SoftSquare(increment);
            break;
        case Waveform::Noise:
            out = noise_.Bipolar();
            break;
    }
    phase_ += increment;
    phase_ -= std::floor(phase_);
    return out;
}

}  // namespace tv::soundgen
