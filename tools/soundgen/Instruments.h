#pragma once
// The small band every sound is played on. Each preset is a Tone; the caller picks pitch,
// length and level. Timbres stay soft: few, quickly fading upper partials.
#include <cstdint>

#include "SampleBuffer.h"
#include "Tone.h"

namespace tv::soundgen {

// Equal-tempered frequency of a MIDI note number (69 = A4 = 440 Hz).
float NoteHz(int midi);

class Instruments {
public:
    // A kalimba-like pluck; `decay` is the time constant of its fade in seconds.
    static Tone Pluck(float decay);
    // A bright glassy chime for rewards.
    static Tone Chime(float decay);
    // A rounder bell with slightly out-of-tune partials, like a small metal bar.
    static Tone Bell(float decay);
    // A slow, warm chord pad of two detuned triangles.
    static Tone Pad(float attack);
    static Tone Bass();

    // Scatters `count` tiny high tings over [at, at + span) seconds, rising and thinning out.
    static void Sparkle(SampleBuffer& out, double at, double span, int count, std::uint64_t seed);
};

}  // namespace tv::soundgen
