#pragma once
// Everything that makes one background track different from another. A track is one pass of
// the chord progression repeated `cycles` times; its length is fixed by tempo and bar count.
#include <cstdint>
#include <vector>

namespace tv::soundgen {

struct Chord {
    int root = 48;               // MIDI note
    std::vector<int> intervals;  // semitones above the root
};

struct MusicMood {
    std::uint64_t seed = 1;
    float bpm = 72.0f;
    int beatsPerBar = 4;
    int barsPerChord = 1;
    int cycles = 1;
    std::vector<Chord> progression;
    int keyRoot = 60;        // MIDI note the melody scale is built on
    std::vector<int> scale;  // semitones of the melody's scale within one octave
    float padLevel = 0.1f;
    float padCutoffHz = 1800.0f;
    float arpLevel = 0.1f;
    int arpStepsPerBeat = 2;
    float arpDensity = 0.6f;  // chance that an arpeggio step sounds
    float melodyLevel = 0.1f;
    float melodyDensity = 0.4f;  // chance that a beat carries a melody note
    float bassLevel = 0.1f;
    float echoBeats = 0.75f;
    float echoFeedback = 0.3f;
    float echoMix = 0.25f;
    float reverbRoom = 0.6f;
    float reverbWet = 0.25f;
};

}  // namespace tv::soundgen
