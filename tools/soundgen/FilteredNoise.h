#pragma once
// White noise through a band-pass or low-pass filter whose cutoff moves over time: the raw
// material of whooshes, swishes and the breathy part of clicks.
#include <cstdint>
#include <functional>

#include "Biquad.h"
#include "Envelope.h"
#include "SampleBuffer.h"

namespace tv::soundgen {

class FilteredNoise {
public:
    using Curve = std::function<float(float progress)>;  // progress 0..1 over the note

    FilteredNoise(FilterKind kind, Curve cutoffHz, float q, std::uint64_t seed);

    // A mono burst held for `gate` seconds plus the envelope's release.
    SampleBuffer Render(int sampleRate, const Envelope& envelope, float gate) const;

    // Exponential sweep from `from` to `to` Hz: sounds even, because pitch is heard in ratios.
    static Curve Sweep(float from, float to);

private:
    FilterKind kind_;
    Curve cutoff_;
    float q_;
    std::uint64_t seed_;
};

}  // namespace tv::soundgen
