#pragma once
// An object that breathes while it is shown: its scale eases between 1 and `peak` and back,
// forever. The hint marker carries it, so every copy of the template pulses on its own.
#include "engine/core/Behaviour.h"

namespace tv {

class PulseOnShow : public BehaviourT<PulseOnShow> {
public:
    float peak = 1.18f;
    float period = 0.9f;  // seconds, out and back

    void Awake() override { SetReceivesUpdate(false); }
    void OnEnable() override;
};

}  // namespace tv
