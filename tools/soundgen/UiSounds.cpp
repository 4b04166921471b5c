#include "UiSounds.h"

#include <array>

#include "Biquad.h"
#include "FilteredNoise.h"
#include "Tone.h"

namespace tv::soundgen {

namespace {

// A tiny, dull tap of the kind a finger makes on glass: gives clicks a physical start.
void AddTap(SampleBuffer& out, double at, float centreHz, float gain, std::uint64_t seed) {
    const FilteredNoise tap(
        FilterKind::BandPass, [centreHz](float) { return centreHz; }, 1.2f, seed);
    const SampleBuffer burst =
        tap.Render(kEffectRate, Envelope(0.0008f, 0.002f, 0.0f, 0.003f), 0.002f);
    out.MixMono(burst, static_cast<long long>(at * kEffectRate), gain, 0.0f, false);
}

}  // namespace

SampleBuffer RenderFill(int variant) {
    // Pentatonic pitches (D5 E5 G5 A5) so any two fills in a row sound fine together.
    constexpr std::array<float, 4> kPitch = {587.3f, 659.3f, 784.0f, 880.0f};
    constexpr std::array<float, 4> kLength = {0.075f, 0.095f, 0.115f, 0.135f};
    const float length = kLength[variant], release = 0.02f;
    // A bubble's pitch rises as it closes; the quick upward glide is what makes it a "pop".
    const Tone bubble = Tone(Waveform::Sine, Envelope(0.003f, length / 4.5f, 0.0f, release))
                            .Partials({{1.0f, 1.0f, 0.0f}, {2.0f, 0.12f, 40.0f}})
                            .Glide(0.55f, 0.03f);
    SampleBuffer out = SampleBuffer::OfSeconds(kEffectRate, 1, length);
    bubble.Play(out, 0.0, kPitch[variant], length - release, 1.0f, 0.0f, false);
    AddTap(out, 0.0, 2500.0f, 0.15f, 11 + variant);
    return out;
}

SampleBuffer RenderWrongFill(int variant) {
    // Low and round, falling in pitch: says "no" without scolding.
    const Tone bonk =
        Tone(Waveform::Sine, Envelope(0.004f, 0.04f, 0.0f, 0.03f))
            .Partials({{1.0f, 1.0f, 0.0f}, {2.0f, 0.22f, 30.0f}, {3.0f, 0.06f, 50.0f}})
            .Glide(1.35f, 0.05f);
    switch (variant) {
        case 1: {  // two bonks stepping down, an "uh-oh"
            SampleBuffer out = SampleBuffer::OfSeconds(kEffectRate, 1, 0.26);
            bonk.Play(out, 0.0, 250.0f, 0.08f, 0.85f, 0.0f, false);
            bonk.Play(out, 0.09, 185.0f, 0.1f, 1.0f, 0.0f, false);
            Biquad(FilterKind::LowPass, kEffectRate, 1300.0f).ApplyTo(out, false);
            return out;
        }
        case 2: {  // a soft wooden knock, lower and duller
            const Tone knock = Tone(Waveform::Sine, Envelope(0.002f, 0.05f, 0.0f, 0.03f))
                                   .Partials({{1.0f, 1.0f, 0.0f}, {2.7f, 0.3f, 60.0f}})
                                   .Glide(1.2f, 0.03f);
            SampleBuffer out = SampleBuffer::OfSeconds(kEffectRate, 1, 0.16);
            knock.Play(out, 0.0, 165.0f, 0.1f, 1.0f, 0.0f, false);
            Biquad(FilterKind::LowPass, kEffectRate, 1000.0f).ApplyTo(out, false);
            return out;
        }
        default: {
            SampleBuffer out = SampleBuffer::OfSeconds(kEffectRate, 1, 0.15);
            bonk.Play(out, 0.0, 210.0f, 0.12f, 1.0f, 0.0f, false);
            Biquad(FilterKind::LowPass, kEffectRate, 1400.0f).ApplyTo(out, false);
            return out;
        }
    }
}

SampleBuffer RenderButtonClick() {
    const Tone tick = Tone(Waveform::Sine, Envelope(0.0015f, 0.005f, 0.0f, 0.008f))
                          .Partials({{1.0f, 1.0f, 0.0f}, {2.3f, 0.25f, 200.0f}});
    SampleBuffer out = SampleBuffer::OfSeconds(kEffectRate, 1, 0.03);
    tick.Play(out, 0.0, 1750.0f, 0.015f, 1.0f, 0.0f, false);
    AddTap(out, 0.0, 4000.0f, 0.3f, 21);
    return out;
}

SampleBuffer RenderToggle() {
    // Two clicks, the lever leaving one stop and landing on the other.
    const Tone click = Tone(Waveform::Sine, Envelope(0.001f, 0.006f, 0.0f, 0.008f))
                           .Partials({{1.0f, 1.0f, 0.0f}, {2.6f, 0.2f, 150.0f}});
    SampleBuffer out = SampleBuffer::OfSeconds(kEffectRate, 1, 0.09);
    click.Play(out, 0.0, 1300.0f, 0.012f, 0.8f, 0.0f, false);
    click.Play(out, 0.045, 1950.0f, 0.012f, 1.0f, 0.0f, false);
    AddTap(out, 0.0, 2500.0f, 0.25f, 31);
    AddTap(out, 0.045, 3500.0f, 0.25f, 32);
    return out;
}

SampleBuffer RenderPageSwipe() {
    const FilteredNoise air(FilterKind::BandPass, FilteredNoise::Sweep(500.0f, 2800.0f), 0.9f, 41);
    SampleBuffer out = air.Render(kEffectRate, Envelope(0.11f, 0.09f, 0.0f, 0.12f), 0.16f);
    Biquad(FilterKind::LowPass, kEffectRate, 5000.0f).ApplyTo(out, false);
    return out;
}

}  // namespace tv::soundgen
