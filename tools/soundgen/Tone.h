#pragma once
// One synthesised note: a stack of partials over a waveform, shaped by an envelope, with an
// optional pitch glide and vibrato. Every tonal sound of the game is made of these.
#include <cstdint>
#include <vector>

#include "Envelope.h"
#include "Oscillator.h"
#include "SampleBuffer.h"

namespace tv::soundgen {

struct Partial {
    float ratio = 1.0f;  // frequency multiple of the note
    float gain = 1.0f;
    float damp = 0.0f;  // extra exponential decay per second: upper partials fade first
};

class Tone {
public:
    Tone(Waveform wave, Envelope envelope);

    Tone& Partials(std::vector<Partial> partials);
    // Slides from `fromRatio` times the pitch to the pitch in `seconds` (exponential glide).
    Tone& Glide(float fromRatio, float seconds);
    Tone& Vibrato(float hz, float cents);
    Tone& Seed(std::uint64_t seed);

    // Renders one mono note: `gate` seconds held, then the envelope's release.
    SampleBuffer Render(int sampleRate, float hz, float gate) const;
    // Renders and mixes a note into `out` at `atSeconds`.
    void Play(SampleBuffer& out, double atSeconds, float hz, float gate, float gain, float pan,
              bool wrap) const;

private:
    float PitchAt(float t, float hz) const;

    Waveform wave_;
    Envelope envelope_;
    std::vector<Partial> partials_{Partial{}};
    float glideFrom_ = 1.0f, glideTime_ = 0.0f;
    float vibratoHz_ = 0.0f, vibratoCents_ = 0.0f;
    std::uint64_t seed_ = 1;
};

}  // namespace tv::soundgen
