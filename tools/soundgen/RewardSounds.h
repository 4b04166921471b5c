#pragma once
// Bright, musical rewards: a finished colour, a finished picture, a hint and a claimed prize.
#include "SampleBuffer.h"

namespace tv::soundgen {

SampleBuffer RenderSwatchComplete();
// variant 0..2: three fanfares, so finishing picture after picture does not always sound alike.
SampleBuffer RenderLevelComplete(int variant);
SampleBuffer RenderHint();
SampleBuffer RenderRewardClaim();

}  // namespace tv::soundgen
