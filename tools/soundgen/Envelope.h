#pragma once
// Attack-decay-sustain-release gain curve. The attack is a raised cosine (no click at the
// start), the decay falls exponentially towards the sustain level, and the release eases to
// exactly zero so that a note really ends.

namespace tv::soundgen {

class Envelope {
public:
    // attack and release in seconds; decay is the time constant of the fall; sustain 0..1.
    Envelope(float attack, float decay, float sustain, float release);

    // Gain at `t` seconds into a note whose key is held for `gate` seconds.
    float At(float t, float gate) const;
    // Time after which the note is silent.
    float Length(float gate) const { return gate + release_; }

private:
    float Held(float t) const;

    float attack_, decay_, sustain_, release_;
};

}  // namespace tv::soundgen
