#pragma once
// The three background tracks, each its own mood.
#include "SampleBuffer.h"

namespace tv::soundgen {

// track 1..3
SampleBuffer RenderMusic(int track);

}  // namespace tv::soundgen
