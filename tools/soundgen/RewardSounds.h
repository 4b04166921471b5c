#pragma once
// Bright, musical rewards: a finished colour, a finished picture, a hint and a claimed prize.
#include "SampleBuffer.h"

namespace tv::soundgen {

SampleBuffer RenderSwatchComplete();
SampleBuffer RenderLevelComplete();
SampleBuffer RenderHint();
SampleBuffer RenderRewardClaim();

}  // namespace tv::soundgen
