#pragma once
// A feedback delay whose repeats grow darker, like a soft tape echo.
#include "SampleBuffer.h"

namespace tv::soundgen {

class Echo {
public:
    Echo(float delaySeconds, float feedback, float mix);

    // Like the reverb, a loop is run twice so the repeats of the end fall onto the start.
    void ApplyTo(SampleBuffer& buffer, bool loop) const;

private:
    float delay_, feedback_, mix_;
};

}  // namespace tv::soundgen
