#include "RewardSounds.h"

#include <array>

#include "Instruments.h"
#include "Reverb.h"
#include "UiSounds.h"

namespace tv::soundgen {

SampleBuffer RenderSwatchComplete() {
    SampleBuffer out = SampleBuffer::OfSeconds(kEffectRate, 1, 0.95);
    const Tone chime = Instruments::Chime(0.45f);
    chime.Play(out, 0.0, NoteHz(84), 0.1f, 0.8f, 0.0f, false);   // C6
    chime.Play(out, 0.11, NoteHz(91), 0.2f, 1.0f, 0.0f, false);  // G6
    Reverb(0.45f, 0.5f, 0.18f).ApplyTo(out, false);
    return out;
}

SampleBuffer RenderLevelComplete() {
    SampleBuffer out = SampleBuffer::OfSeconds(kEffectRate, 1, 1.55);
    // Up through C major, then the whole chord rings out with a chime on top.
    constexpr std::array<int, 4> kRun = {72, 76, 79, 84};
    const Tone pluck = Instruments::Pluck(0.35f);
    for (std::size_t i = 0; i < kRun.size(); ++i)
        pluck.Play(out, 0.09 * static_cast<double>(i), NoteHz(kRun[i]), 0.08f,
                   0.7f + 0.05f * static_cast<float>(i), 0.0f, false);
    const Tone ring = Instruments::Pluck(0.7f);
    for (int note : {60, 64, 67, 72, 76})
        ring.Play(out, 0.4, NoteHz(note), 0.5f, 0.45f, 0.0f, false);
    Instruments::Chime(0.6f).Play(out, 0.4, NoteHz(88), 0.3f, 0.5f, 0.0f, false);  // E6
    Reverb(0.55f, 0.45f, 0.2f).ApplyTo(out, false);
    return out;
}

SampleBuffer RenderHint() {
    SampleBuffer out = SampleBuffer::OfSeconds(kEffectRate, 1, 1.0);
    Instruments::Bell(0.5f).Play(out, 0.0, NoteHz(81), 0.3f, 1.0f, 0.0f, false);  // A5
    Reverb(0.5f, 0.5f, 0.2f).ApplyTo(out, false);
    return out;
}

SampleBuffer RenderRewardClaim() {
    SampleBuffer out = SampleBuffer::OfSeconds(kEffectRate, 1, 0.8);
    const Tone chime = Instruments::Chime(0.3f);
    chime.Play(out, 0.0, NoteHz(83), 0.06f, 0.7f, 0.0f, false);  // B5
    chime.Play(out, 0.08, NoteHz(88), 0.3f, 1.0f, 0.0f, false);  // E6
    Instruments::Sparkle(out, 0.1, 0.35, 6, 77);
    Reverb(0.5f, 0.5f, 0.2f).ApplyTo(out, false);
    return out;
}

}  // namespace tv::soundgen
