/*
 * Builds tones from a basic waveform, an envelope and a list of partials, and scatters short
 * random tings for glitter. Presets with zero sustain fade out even while held, whereas the pad
 * and the bass settle on a steady level until the gate ends.
 */
#include "Instruments.h"

#include <array>
#include <cmath>

#include "Random.h"

namespace tv::soundgen {

float NoteHz(int midi) {
    // Twelve notes double the frequency: 81 gives 880 Hz and 57 gives 220 Hz.
    return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f);
}

Tone Instruments::Pluck(float decay) {
    return Tone(Waveform::Sine, Envelope(0.003f, decay, 0.0f, 0.25f))
        .Partials({{1.0f, 1.0f, 0.0f}, {2.0f, 0.3f, 3.0f}, {3.0f, 0.1f, 6.0f}});
}

Tone Instruments::Chime(float decay) {
    return Tone(Waveform::Sine, Envelope(0.003f, decay, 0.0f, 0.3f))
        .Partials(
            {{1.0f, 1.0f, 0.0f}, {2.0f, 0.35f, 3.0f}, {3.0f, 0.12f, 6.0f}, {4.2f, 0.05f, 10.0f}});
}

Tone Instruments::Bell(float decay) {
    return Tone(Waveform::Sine, Envelope(0.006f, decay, 0.0f, 0.35f))
        .Partials(
            {{1.0f, 1.0f, 0.0f}, {2.0f, 0.15f, 3.0f}, {2.76f, 0.18f, 4.0f}, {5.4f, 0.05f, 9.0f}});
}

Tone Instruments::Pad(float attack) {
    return Tone(Waveform::Triangle, Envelope(attack, 2.5f, 0.75f, 1.5f))
        .Partials({{1.0f, 0.6f, 0.0f}, {1.005f, 0.6f, 0.0f}, {2.0f, 0.08f, 0.0f}})
        .Vibrato(0.3f, 4.0f);
}

Tone Instruments::Bass() {
    return Tone(Waveform::Sine, Envelope(0.02f, 0.7f, 0.45f, 0.25f))
        .Partials({{1.0f, 1.0f, 0.0f}, {2.0f, 0.3f, 2.0f}, {3.0f, 0.08f, 4.0f}});
}

void Instruments::Sparkle(SampleBuffer& out, double at, double span, int count,
                          std::uint64_t seed) {
    // C major pentatonic from C6 up: any handful of these notes sounds bright and consonant.
    constexpr std::array<int, 8> kScale = {84, 86, 88, 91, 93, 96, 98, 100};
    const Tone ting = Tone(Waveform::Sine, Envelope(0.002f, 0.07f, 0.0f, 0.05f))
                          .Partials({{1.0f, 1.0f, 0.0f}, {2.0f, 0.2f, 12.0f}});
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        // One random point in each of `count` equal slots keeps the tings in order and spread out:
        // of four, the third lands between 0.5 and 0.75.
        const float u =
            (static_cast<float>(i) + random.Uniform(0.0f, 1.0f)) / static_cast<float>(count);
        // Pitch climbs with u, sometimes one step further. The minimum keeps the index in the
        // table: u = 0.95 gives 7, and an extra step would give 8.
        const int step =
            std::min<int>(kScale.size() - 1, static_cast<int>(u * kScale.size()) + random.Below(2));
        const float gain = 0.5f * (1.0f - 0.6f * u) * random.Uniform(0.7f, 1.0f);
        // Squaring u crowds the tings towards the start: u = 0.5 plays a quarter into the span.
        ting.Play(out, at + span * u * u, NoteHz(kScale[step]), 0.08f, gain,
                  random.Uniform(-0.5f, 0.5f), false);
    }
}

}  // namespace tv::soundgen
