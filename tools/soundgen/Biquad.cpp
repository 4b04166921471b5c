/*
 * Computes second-order filter coefficients for a cutoff and runs samples through them. Tune
 * replaces the coefficients but leaves the remembered samples alone, so it can be called between
 * Process calls without restarting the filter.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tv::soundgen {

Biquad::Biquad(FilterKind kind, int sampleRate, float hz, float q)
    : kind_(kind), rate_(static_cast<float>(sampleRate)) {
    Tune(hz, q);
}

void Biquad::Tune(float hz, float q) {
    // Staying below half the sample rate keeps w under pi, so sin(w) and, for a positive q, alpha
    // stay positive. At 44100 Hz the cap is 19845 Hz.
    hz = std::clamp(hz, 10.0f, rate_ * 0.45f);
    const float w = 2.0f * std::numbers::pi_v<float> * hz / rate_;
    const float cw = std::cos(w), alpha = std::sin(w) / (2.0f * q);
    float b0 = 0, b1 = 0, b2 = 0;
    switch (kind_) {
        case FilterKind::LowPass:
            b0 = b2 = (1.0f - cw) / 2.0f;
            b1 = 1.0f - cw;
            break;
        case FilterKind::HighPass:
            b0 = b2 = (1.0f + cw) / 2.0f;
            b1 = -(1.0f + cw);
            break;
        case FilterKind::BandPass:  // peak gain 1 at the centre
            b0 = alpha;
            b2 = -alpha;
            break;
    }
    // Dividing everything by a0 here spares Process a division per sample.
    const float a0 = 1.0f + alpha;
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2.0f * cw / a0;
    a2_ = (1.0f - alpha) / a0;
}

float Biquad::Process(float x) {
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

void Biquad::ApplyTo(SampleBuffer& buffer, bool loop) const {
    for (int c = 0; c < buffer.Channels(); ++c) {
        // A fresh copy per channel keeps one channel's history out of the next.
        Biquad f = *this;
        if (loop)
            for (std::size_t i = 0; i < buffer.Frames(); ++i) f.Process(buffer.Get(i, c));
        for (std::size_t i = 0; i < buffer.Frames(); ++i)
            buffer.Set(i, c, f.Process(buffer.Get(i, c)));
    }
}

}  // namespace tv::soundgen
