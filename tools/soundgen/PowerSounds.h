#pragma once
// The power-ups: a soft boom, a sparkle, a rising blip and the ticking of the timer.
#include "SampleBuffer.h"

namespace tv::soundgen {

SampleBuffer RenderPowerExplosion();
SampleBuffer RenderPowerMagic();
SampleBuffer RenderPowerAuto();
// Exactly one second; written wrapped so that it loops without a seam.
SampleBuffer RenderPowerTimer();

}  // namespace tv::soundgen
