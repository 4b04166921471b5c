#pragma once
// Removes its own object `delayTime` seconds of game time after its first frame; 0 removes it
// at the end of that frame. For effect copies and one-off labels that clean up after
// themselves.
#include "engine/core/Behaviour.h"

namespace tv {

class AutoDestroy : public BehaviourT<AutoDestroy> {
public:
    float delayTime = 0;  // seconds

    void Awake() override { SetReceivesUpdate(false); }
    void Start() override;
};

}  // namespace tv
