#pragma once
// Short interface sounds: cell fills, the wrong-fill bonk, clicks, the toggle and the swipe.
// All mono at the effect rate; the catalogue fades and levels them afterwards.
#include "SampleBuffer.h"

namespace tv::soundgen {

constexpr int kEffectRate = 44100;

// variant 0..3: four pitches and lengths, so rapid fills do not sound like a machine gun.
SampleBuffer RenderFill(int variant);
// variant 0..2: the bonk, an "uh-oh" of two, a wooden knock.
SampleBuffer RenderWrongFill(int variant);
SampleBuffer RenderButtonClick();
SampleBuffer RenderToggle();
SampleBuffer RenderPageSwipe();

}  // namespace tv::soundgen
