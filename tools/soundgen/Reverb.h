#pragma once
// A small room: parallel damped feedback combs into series all-passes (the classic Schroeder
// layout). Each channel gets slightly different delay lengths, which widens stereo sound.
#include "SampleBuffer.h"

namespace tv::soundgen {

class Reverb {
public:
    // room 0..1 sets the decay time, damping 0..1 darkens the tail, wet is the added level.
    Reverb(float room, float damping, float wet);

    // One-shots need silent room at the end for the tail. A loop is run twice and the second
    // pass kept, so the tail of the end rings over the start.
    void ApplyTo(SampleBuffer& buffer, bool loop) const;

private:
    void ApplyChannel(SampleBuffer& buffer, int channel, bool loop) const;

    float feedback_, damping_, wet_;
};

}  // namespace tv::soundgen
