#include "PowerSounds.h"

#include "Biquad.h"
#include "FilteredNoise.h"
#include "Instruments.h"
#include "Reverb.h"
#include "UiSounds.h"

namespace tv::soundgen {

SampleBuffer RenderPowerExplosion() {
    SampleBuffer out = SampleBuffer::OfSeconds(kEffectRate, 1, 0.95);
    // A falling sine thump under a noise cloud whose brightness drains away: a boom that is
    // felt more than heard, so it never startles.
    const Tone thump = Tone(Waveform::Sine, Envelope(0.012f, 0.22f, 0.0f, 0.2f))
                           .Partials({{1.0f, 1.0f, 0.0f}, {2.0f, 0.15f, 8.0f}})
                           .Glide(1.9f, 0.18f);
    thump.Play(out, 0.0, 70.0f, 0.35f, 1.0f, 0.0f, false);
    const FilteredNoise cloud(FilterKind::LowPass, FilteredNoise::Sweep(3200.0f, 220.0f), 0.8f, 51);
    out.MixMono(cloud.Render(kEffectRate, Envelope(0.03f, 0.22f, 0.0f, 0.3f), 0.38f), 0, 0.7f, 0.0f,
                false);
    Reverb(0.4f, 0.6f, 0.12f).ApplyTo(out, false);
    return out;
}

SampleBuffer RenderPowerMagic() {
    SampleBuffer out = SampleBuffer::OfSeconds(kEffectRate, 1, 1.15);
    Instruments::Sparkle(out, 0.0, 0.8, 14, 61);
    // A soft rising shimmer under the tings ties them into one gesture.
    const Tone shimmer = Tone(Waveform::Sine, Envelope(0.15f, 0.3f, 0.0f, 0.2f))
                             .Partials({{1.0f, 1.0f, 0.0f}, {2.0f, 0.2f, 2.0f}})
                             .Glide(0.5f, 0.6f)
                             .Vibrato(6.0f, 15.0f);
    shimmer.Play(out, 0.0, NoteHz(96), 0.45f, 0.12f, 0.0f, false);
    Reverb(0.6f, 0.4f, 0.25f).ApplyTo(out, false);
    return out;
}

SampleBuffer RenderPowerAuto() {
    SampleBuffer out = SampleBuffer::OfSeconds(kEffectRate, 1, 0.3);
    const Tone blip = Tone(Waveform::Triangle, Envelope(0.004f, 0.04f, 0.0f, 0.04f));
    Tone(blip).Glide(0.45f, 0.09f).Play(out, 0.0, 990.0f, 0.08f, 0.8f, 0.0f, false);
    Tone(blip).Glide(0.6f, 0.06f).Play(out, 0.1, 1480.0f, 0.08f, 1.0f, 0.0f, false);
    Biquad(FilterKind::LowPass, kEffectRate, 4000.0f).ApplyTo(out, false);
    return out;
}

SampleBuffer RenderPowerTimer() {
    SampleBuffer out = SampleBuffer::OfSeconds(kEffectRate, 1, 1.0);
    // Tick-tock of a small wooden clock, twice a second.
    const Tone wood = Tone(Waveform::Sine, Envelope(0.001f, 0.012f, 0.0f, 0.02f))
                          .Partials({{1.0f, 1.0f, 0.0f}, {2.7f, 0.25f, 60.0f}});
    wood.Play(out, 0.01, 2100.0f, 0.02f, 1.0f, 0.0f, true);
    wood.Play(out, 0.51, 1600.0f, 0.02f, 0.8f, 0.0f, true);
    Biquad(FilterKind::LowPass, kEffectRate, 5000.0f).ApplyTo(out, true);
    return out;
}

}  // namespace tv::soundgen
