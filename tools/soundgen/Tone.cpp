/*
 * Turns a pitch and a gate time into samples: the setters store the recipe and return the tone for
 * chaining, Render sums the partials under one envelope, and Play mixes the result into a longer
 * buffer. Rendering is const and builds its oscillators afresh, so one tone can play many notes
 * without carrying phase between them.
 */
#include "Tone.h"

#include <cmath>
#include <numbers>

namespace tv::soundgen {

Tone::Tone(Waveform wave, Envelope envelope) : wave_(wave), envelope_(envelope) {}

Tone& Tone::Partials(std::vector<Partial> partials) {
    partials_ = std::move(partials);
    return *this;
}

Tone& Tone::Glide(float fromRatio, float seconds) {
    glideFrom_ = fromRatio;
    glideTime_ = seconds;
    return *this;
}

Tone& Tone::Vibrato(float hz, float cents) {
    vibratoHz_ = hz;
    vibratoCents_ = cents;
    return *this;
}

Tone& Tone::Seed(std::uint64_t seed) {
    seed_ = seed;
    return *this;
}

float Tone::PitchAt(float t, float hz) const {
    float ratio = 1.0f;
    // The exponent runs from 1 down to 0, so the glide is even in musical steps. From 0.55 over
    // 0.03 s, the ratio is 0.55 at the start, about 0.74 halfway and 1 at the end.
    if (glideTime_ > 0.0f && t < glideTime_) ratio = std::pow(glideFrom_, 1.0f - t / glideTime_);
    if (vibratoCents_ > 0.0f) {
        const float cents =
            vibratoCents_ * std::sin(2.0f * std::numbers::pi_v<float> * vibratoHz_ * t);
        ratio *= std::exp2(cents / 1200.0f);
    }
    return hz * ratio;
}

SampleBuffer Tone::Render(int sampleRate, float hz, float gate) const {
    // The length comes from the envelope, not the gate alone, so the release has room to finish.
    SampleBuffer out = SampleBuffer::OfSeconds(sampleRate, 1, envelope_.Length(gate));
    std::vector<Oscillator> oscillators;
    for (std::size_t k = 0; k < partials_.size(); ++k)
        oscillators.emplace_back(wave_, sampleRate, seed_ + k, 0.0);
    const float dt = 1.0f / static_cast<float>(sampleRate);
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const float t = static_cast<float>(i) * dt;
        const float pitch = PitchAt(t, hz);
        float v = 0.0f;
        for (std::size_t k = 0; k < partials_.size(); ++k) {
            const Partial& p = partials_[k];
            const float partialHz = pitch * p.ratio;
            if (partialHz >= 0.45f * static_cast<float>(sampleRate)) continue;  // would alias
            v += oscillators[k].Next(partialHz) * p.gain * std::exp(-p.damp * t);
        }
        out.Set(i, 0, v * envelope_.At(t, gate));
    }
    return out;
}

void Tone::Play(SampleBuffer& out, double atSeconds, float hz, float gate, float gain, float pan,
                bool wrap) const {
    const SampleBuffer note = Render(out.SampleRate(), hz, gate);
    out.MixMono(note, std::lround(atSeconds * out.SampleRate()), gain, pan, wrap);
}

}  // namespace tv::soundgen
