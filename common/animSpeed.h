#pragma once
// Sets how fast its object's animations play (the TweenRunner's speed, made if the object has
// none yet) before its first frame: 0.5 plays them at half speed.
#include "engine/core/Behaviour.h"

namespace tv {

class animSpeed : public BehaviourT<animSpeed> {
public:
    float speed = 1;

    void Awake() override { SetReceivesUpdate(false); }
    void Start() override;
};

}  // namespace tv
