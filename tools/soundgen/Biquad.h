#pragma once
// Second-order filter section (the usual audio-cookbook low-pass, high-pass and band-pass).
// Coefficients can be changed while running, which is how sweeps are made.
#include "SampleBuffer.h"

namespace tv::soundgen {

enum class FilterKind { LowPass, HighPass, BandPass };

class Biquad {
public:
    Biquad(FilterKind kind, int sampleRate, float hz, float q = 0.707f);

    void Tune(float hz, float q);
    float Process(float x);

    // Runs a copy of this filter over every channel. A loop is filtered twice and the second
    // pass kept, so the filter's state at the end flows seamlessly into the start.
    void ApplyTo(SampleBuffer& buffer, bool loop) const;

private:
    FilterKind kind_;
    float rate_;
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace tv::soundgen
