/*
 * Renders a mono burst sample by sample: seeded noise passes a filter that is retuned along the
 * cutoff curve, and the envelope then scales the result. Rendering starts from fresh noise and
 * filter objects.
 */
#include "FilteredNoise.h"

#include <cmath>

#include "Oscillator.h"

namespace tv::soundgen {

FilteredNoise::FilteredNoise(FilterKind kind, Curve cutoffHz, float q, std::uint64_t seed)
    : kind_(kind), cutoff_(std::move(cutoffHz)), q_(q), seed_(seed) {}

FilteredNoise::Curve FilteredNoise::Sweep(float from, float to) {
    // Both ends must be positive. From 3200 to 220 Hz the midpoint is about 839 Hz, the geometric
    // mean, not 1710.
    return [from, to](float u) { return from * std::pow(to / from, u); };
}

SampleBuffer FilteredNoise::Render(int sampleRate, const Envelope& envelope, float gate) const {
    SampleBuffer out = SampleBuffer::OfSeconds(sampleRate, 1, envelope.Length(gate));
    Oscillator noise(Waveform::Noise, sampleRate, seed_);
    Biquad filter(kind_, sampleRate, cutoff_(0.0f), q_);
    const auto frames = static_cast<float>(out.Frames());
    constexpr std::size_t kRetuneEvery = 32;  // cheap, and far finer than the ear can follow
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        if (i % kRetuneEvery == 0) filter.Tune(cutoff_(static_cast<float>(i) / frames), q_);
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        // The noise waveform ignores its frequency, hence the zero.
        out.Set(i, 0, filter.Process(noise.Next(0.0f)) * envelope.At(t, gate));
    }
    return out;
}

}  // namespace tv::soundgen
