#include "MusicRecipes.h"

#include "MusicComposer.h"

namespace tv::soundgen {

namespace {

const std::vector<int> kMajorPentatonic = {0, 2, 4, 7, 9};
const std::vector<int> kMinorPentatonic = {0, 3, 5, 7, 10};

// Warm and easy: C major with sevenths, an unhurried pluck and a few bell notes.
MusicMood Morning() {
    MusicMood m;
    m.seed = 101;
    m.bpm = 76.0f;
    m.cycles = 3;
    m.progression = {
        {48, {0, 4, 7, 11}}, {57, {0, 3, 7, 10}}, {53, {0, 4, 7, 11}}, {55, {0, 4, 7, 14}}};
    m.keyRoot = 72;
    m.scale = kMajorPentatonic;
    m.padLevel = 0.10f;
    m.arpLevel = 0.16f;
    m.arpDensity = 0.6f;
    m.melodyLevel = 0.12f;
    m.melodyDensity = 0.35f;
    m.bassLevel = 0.11f;
    return m;
}

// Slow and dreamy: A minor with ninths, long pads, a sparse arpeggio and a wide room.
MusicMood Dusk() {
    MusicMood m;
    m.seed = 202;
    m.bpm = 58.0f;
    m.barsPerChord = 2;
    m.cycles = 1;
    m.progression = {
        {45, {0, 3, 7, 14}}, {53, {0, 4, 7, 11}}, {48, {0, 4, 7, 11}}, {52, {0, 3, 7, 10}}};
    m.keyRoot = 69;
    m.scale = kMinorPentatonic;
    m.padLevel = 0.13f;
    m.padCutoffHz = 1400.0f;
    m.arpLevel = 0.13f;
    m.arpDensity = 0.35f;
    m.melodyLevel = 0.11f;
    m.melodyDensity = 0.3f;
    m.bassLevel = 0.10f;
    m.echoBeats = 1.5f;
    m.echoFeedback = 0.4f;
    m.echoMix = 0.3f;
    m.reverbRoom = 0.8f;
    m.reverbWet = 0.32f;
    return m;
}

// Light and playful: G major, a busier pluck line with a dotted echo.
MusicMood Meadow() {
    MusicMood m;
    m.seed = 303;
    m.bpm = 96.0f;
    m.cycles = 4;
    m.progression = {{55, {0, 4, 7}}, {52, {0, 3, 7}}, {48, {0, 4, 7, 14}}, {50, {0, 4, 7}}};
    m.keyRoot = 67;
    m.scale = kMajorPentatonic;
    m.padLevel = 0.08f;
    m.padCutoffHz = 2200.0f;
    m.arpLevel = 0.15f;
    m.arpDensity = 0.85f;
    m.melodyLevel = 0.12f;
    m.melodyDensity = 0.45f;
    m.bassLevel = 0.11f;
    m.reverbRoom = 0.5f;
    m.reverbWet = 0.2f;
    return m;
}

}  // namespace

SampleBuffer RenderMusic(int track) {
    switch (track) {
        case 1:
            return MusicComposer(Morning()).Compose();
        case 2:
            return MusicComposer(Dusk()).Compose();
        default:
            return MusicComposer(Meadow()).Compose();
    }
}

}  // namespace tv::soundgen
