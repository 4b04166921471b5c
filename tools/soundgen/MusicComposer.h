#pragma once
// Turns a MusicMood into a seamless stereo loop: pads hold the chords, a pluck arpeggiates
// them, a bell sings a sparse pentatonic tune and a soft bass marks the bars. Every note is
// written wrapped and every effect runs loop-aware, so the end flows into the start.
#include "MusicMood.h"
#include "SampleBuffer.h"

namespace tv::soundgen {

constexpr int kMusicRate = 22050;

class MusicComposer {
public:
    explicit MusicComposer(MusicMood mood);

    double LoopSeconds() const;
    SampleBuffer Compose() const;

private:
    double BeatSeconds() const { return 60.0 / mood_.bpm; }
    double ChordSeconds() const;
    int ChordCount() const;
    const Chord& ChordAt(int index) const;
    SampleBuffer NewBus() const;

    SampleBuffer Pads() const;
    SampleBuffer Arpeggio() const;
    SampleBuffer Melody() const;
    SampleBuffer Bass() const;

    MusicMood mood_;
};

}  // namespace tv::soundgen
