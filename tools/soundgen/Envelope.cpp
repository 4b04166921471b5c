/*
 * Computes a note's gain from time alone, with no state between calls, so samples may be asked for
 * in any order. At picks the phase and takes the attack and decay curve from Held.
 */
#include "Envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tv::soundgen {

Envelope::Envelope(float attack, float decay, float sustain, float release)
    : attack_(std::max(attack, 1e-4f)),
      decay_(std::max(decay, 1e-4f)),
      sustain_(sustain),
      release_(std::max(release, 1e-4f)) {}

float Envelope::Held(float t) const {
    if (t < attack_) return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t / attack_);
    return sustain_ + (1.0f - sustain_) * std::exp(-(t - attack_) / decay_);
}

float Envelope::At(float t, float gate) const {
    if (t < 0.0f) return 0.0f;
    if (t < gate) return Held(t);
    const float u = (t - gate) / release_;
    if (u >= 1.0f) return 0.0f;
    // Starts from the level reached at the gate, so letting go during the attack causes no jump.
    return Held(gate) * (1.0f - u) * (1.0f - u);
}

}  // namespace tv::soundgen
