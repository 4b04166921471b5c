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

namespace {

// A rising run of plucks, then a chord that rings out with a chime on top.
struct Fanfare {
    std::array<int, 4> run;  // MIDI notes
    double step;             // seconds between the run's notes
    std::array<int, 5> chord;
    int chime;
    int sparkles;  // a few glittering grains over the chord; 0 for none
};

SampleBuffer PlayFanfare(const Fanfare& f) {
    SampleBuffer out = SampleBuffer::OfSeconds(kEffectRate, 1, 1.55);
    const Tone pluck = Instruments::Pluck(0.35f);
    for (std::size_t i = 0; i < f.run.size(); ++i)
        pluck.Play(out, f.step * static_cast<double>(i), NoteHz(f.run[i]), 0.08f,
                   0.7f + 0.05f * static_cast<float>(i), 0.0f, false);
    const double ringAt = f.step * static_cast<double>(f.run.size()) + 0.04;
    const Tone ring = Instruments::Pluck(0.7f);
    for (int note : f.chord) ring.Play(out, ringAt, NoteHz(note), 0.5f, 0.45f, 0.0f, false);
    Instruments::Chime(0.6f).Play(out, ringAt, NoteHz(f.chime), 0.3f, 0.5f, 0.0f, false);
    if (f.sparkles > 0) Instruments::Sparkle(out, ringAt + 0.05, 0.4, f.sparkles, 91);
    Reverb(0.55f, 0.45f, 0.2f).ApplyTo(out, false);
    return out;
}

}  // namespace

SampleBuffer RenderLevelComplete(int variant) {
    switch (variant) {
        case 1:  // F major, quicker, the chime a third higher
            return PlayFanfare({{65, 69, 72, 77}, 0.075, {53, 57, 60, 65, 69}, 81, 0});
        case 2:  // G major, a wider leap with glitter over the chord
            return PlayFanfare({{67, 71, 74, 79}, 0.085, {55, 59, 62, 67, 71}, 86, 6});
        default:  // C major
            return PlayFanfare({{72, 76, 79, 84}, 0.09, {60, 64, 67, 72, 76}, 88, 0});
    }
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
