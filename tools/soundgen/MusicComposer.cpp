/*
 * Renders four stereo layers, each on its own buffer of exactly one loop, and sums them before a
 * shared reverb and high-pass. The layers take their timing from the same beat and chord lengths,
 * which keeps them aligned. The pad filter and the arpeggio echo run before the sum, so they don't
 * touch the other layers.
 */
#include "MusicComposer.h"

#include <algorithm>
#include <cmath>

#include "Biquad.h"
#include "Echo.h"
#include "Instruments.h"
#include "Random.h"
#include "Reverb.h"

namespace tv::soundgen {

namespace {

// Moves a note by octaves into [low, low + 12): chords then change by small steps, which is
// what keeps the pads calm.
int IntoOctave(int note, int low) {
    while (note < low) note += 12;
    while (note >= low + 12) note -= 12;
    return note;
}

// Needs `from` to have at least the frames and channels of `into`; here both come from NewBus.
void Accumulate(SampleBuffer& into, const SampleBuffer& from) {
    for (std::size_t f = 0; f < into.Frames(); ++f)
        for (int c = 0; c < into.Channels(); ++c) into.Set(f, c, into.Get(f, c) + from.Get(f, c));
}

// Sorted from low to high, which the pad panning and the arpeggio patterns rely on. Root 48 with
// {0, 4, 7, 11} and low 55 gives 55, 59, 60, 64.
std::vector<int> Voicing(const Chord& chord, int low) {
    std::vector<int> notes;
    for (int interval : chord.intervals) notes.push_back(IntoOctave(chord.root + interval, low));
    std::sort(notes.begin(), notes.end());
    return notes;
}

bool InChord(int note, const Chord& chord) {
    for (int interval : chord.intervals)
        if ((note - chord.root - interval) % 12 == 0) return true;
    return false;
}

}  // namespace

MusicComposer::MusicComposer(MusicMood mood) : mood_(std::move(mood)) {}

double MusicComposer::ChordSeconds() const {
    return BeatSeconds() * mood_.beatsPerBar * mood_.barsPerChord;
}

int MusicComposer::ChordCount() const {
    return static_cast<int>(mood_.progression.size()) * mood_.cycles;
}

// At 58 bpm with 4 beats a bar and 2 bars a chord, a chord lasts about 8.28 s, so four chords in
// one cycle make about 33.1 s.
double MusicComposer::LoopSeconds() const {
    return ChordSeconds() * ChordCount();
}

const Chord& MusicComposer::ChordAt(int index) const {
    // Wraps around so later cycles repeat the progression, which must not be empty.
    return mood_.progression[static_cast<std::size_t>(index) % mood_.progression.size()];
}

SampleBuffer MusicComposer::NewBus() const {
    return SampleBuffer::OfSeconds(kMusicRate, 2, LoopSeconds());
}

SampleBuffer MusicComposer::Pads() const {
    SampleBuffer bus = NewBus();
    // The attack takes at most 35% of the chord, so fast tempos still reach full level: a 3.16 s
    // chord gets about 1.1 s, an 8.28 s chord the 1.2 s cap.
    const Tone pad = Instruments::Pad(std::min(1.2f, static_cast<float>(ChordSeconds()) * 0.35f));
    for (int i = 0; i < ChordCount(); ++i) {
        const std::vector<int> notes = Voicing(ChordAt(i), 55);
        for (std::size_t k = 0; k < notes.size(); ++k) {
            // Spreads the notes evenly from -0.5 to 0.5, low to high. A single note sits in the
            // centre, which also avoids dividing by zero.
            const float pan = notes.size() > 1 ? -0.5f + static_cast<float>(k) /
                                                             static_cast<float>(notes.size() - 1)
                                               : 0.0f;
            // Held to the next chord; the release overlaps it, so chords melt into each other.
            pad.Play(bus, i * ChordSeconds(), NoteHz(notes[k]),
                     static_cast<float>(ChordSeconds()) - 0.05f, mood_.padLevel, pan, true);
        }
    }
    Biquad(FilterKind::LowPass, kMusicRate, mood_.padCutoffHz).ApplyTo(bus, true);
    return bus;
}

SampleBuffer MusicComposer::Arpeggio() const {
    SampleBuffer bus = NewBus();
    // The arpeggio and the melody derive different seeds from the mood's, so extra draws in one
    // never shift the notes of the other.
    Random random(mood_.seed * 3 + 1);
    const Tone pluck = Instruments::Pluck(0.4f);
    const double step = BeatSeconds() / mood_.arpStepsPerBeat;
    const int steps = mood_.beatsPerBar * mood_.barsPerChord * mood_.arpStepsPerBeat;
    for (int i = 0; i < ChordCount(); ++i) {
        std::vector<int> ladder = Voicing(ChordAt(i), 64);
        // Adds the same notes an octave up. The size is taken before the loop, since the vector
        // grows inside it.
        for (std::size_t k = 0, n = ladder.size(); k < n; ++k) ladder.push_back(ladder[k] + 12);
        const int size = static_cast<int>(ladder.size());
        const int shape = random.Below(3);  // up, down, or up and back down
        for (int s = 0; s < steps; ++s) {
            const bool onBeat = s % mood_.arpStepsPerBeat == 0;
            // The first step of a chord always sounds, so each change is marked. A skipped step
            // leaves a gap but the pattern still moves on.
            if (s != 0 && random.Uniform(0.0f, 1.0f) >= mood_.arpDensity) continue;
            // The bounce doesn't repeat its end notes: with 8 notes the period is 14, and the
            // index runs 0 to 7, then 6 down to 1.
            const int up = s % size, bounce = s % std::max(1, 2 * size - 2);
            const int index = shape == 0   ? up
                              : shape == 1 ? size - 1 - up
                                           : (bounce < size ? bounce : 2 * size - 2 - bounce);
            const double at = i * ChordSeconds() + s * step + random.Uniform(-0.004f, 0.004f);
            const float gain =
                mood_.arpLevel * (onBeat ? 1.0f : 0.75f) * random.Uniform(0.8f, 1.0f);
            pluck.Play(bus, at, NoteHz(ladder[static_cast<std::size_t>(index)]),
                       static_cast<float>(step) * 0.9f, gain, random.Uniform(-0.4f, 0.4f), true);
        }
    }
    const auto echo = static_cast<float>(mood_.echoBeats * BeatSeconds());
    Echo(echo, mood_.echoFeedback, mood_.echoMix).ApplyTo(bus, true);
    return bus;
}

SampleBuffer MusicComposer::Melody() const {
    SampleBuffer bus = NewBus();
    Random random(mood_.seed * 7 + 3);
    const Tone bell = Instruments::Bell(0.9f);
    std::vector<int> notes;
    // Two octaves of the scale, which needs at least one degree or the clamp below gets reversed
    // bounds. Five degrees give ten notes, and the walk starts at index 4.
    for (int octave = 0; octave < 2; ++octave)
        for (int degree : mood_.scale) notes.push_back(mood_.keyRoot + degree + 12 * octave);
    const int last = static_cast<int>(notes.size()) - 1;
    int pos = last / 2;
    const int beatsPerChord = mood_.beatsPerBar * mood_.barsPerChord;
    for (int b = 0; b < ChordCount() * beatsPerChord; ++b) {
        const Chord& chord = ChordAt(b / beatsPerChord);
        const bool strong = b % mood_.beatsPerBar == 0;
        // The first beat of a bar is favoured: a density of 0.35 becomes 0.455 there and 0.245
        // elsewhere.
        const float chance = mood_.melodyDensity * (strong ? 1.3f : 0.7f);
        if (random.Uniform(0.0f, 1.0f) >= chance) continue;
        // A random walk of at most two scale steps either way; the position carries over from
        // chord to chord, so the line stays connected.
        pos = std::clamp(pos + random.Below(5) - 2, 0, last);
        // On strong beats the tune leans on the chord, so it seldom rubs against the pad.
        for (int reach = 0; strong && reach <= 2; ++reach) {
            // Searches outwards from the current note, trying up before down, so the nearest chord
            // note wins. If none lies within two steps, the note stays.
            if (pos + reach <= last && InChord(notes[pos + reach], chord)) {
                pos += reach;
                break;
            }
            if (pos - reach >= 0 && InChord(notes[pos - reach], chord)) {
                pos -= reach;
                break;
            }
        }
        const float gate = static_cast<float>(BeatSeconds()) * random.Uniform(0.8f, 1.6f);
        bell.Play(bus, b * BeatSeconds(), NoteHz(notes[static_cast<std::size_t>(pos)]), gate,
                  mood_.melodyLevel * random.Uniform(0.75f, 1.0f), random.Uniform(-0.3f, 0.3f),
                  true);
    }
    return bus;
}

SampleBuffer MusicComposer::Bass() const {
    SampleBuffer bus = NewBus();
    const Tone bass = Instruments::Bass();
    const double bar = BeatSeconds() * mood_.beatsPerBar;
    // Slightly short of half a bar, so the held part ends before the next bass note.
    const auto half = static_cast<float>(bar / 2.0) - 0.05f;
    for (int i = 0; i < ChordCount(); ++i) {
        // G2..F#3: low enough to ground the chords, high enough for a phone's speaker.
        const int root = IntoOctave(ChordAt(i).root, 43);
        for (int b = 0; b < mood_.barsPerChord; ++b) {
            const double at = i * ChordSeconds() + b * bar;
            bass.Play(bus, at, NoteHz(root), half, mood_.bassLevel, 0.0f, true);
            // The second half of the bar answers more quietly, seven semitones above the root.
            bass.Play(bus, at + bar / 2.0, NoteHz(root + 7), half, mood_.bassLevel * 0.7f, 0.0f,
                      true);
        }
    }
    return bus;
}

SampleBuffer MusicComposer::Compose() const {
    SampleBuffer mix = Pads();
    Accumulate(mix, Arpeggio());
    Accumulate(mix, Melody());
    Accumulate(mix, Bass());
    Reverb(mood_.reverbRoom, 0.5f, mood_.reverbWet).ApplyTo(mix, true);
    // Runs last to clear rumble from the whole mix; the lowest bass note, 43, is about 98 Hz and
    // stays well above the cutoff.
    Biquad(FilterKind::HighPass, kMusicRate, 35.0f).ApplyTo(mix, true);
    return mix;
}

}  // namespace tv::soundgen
