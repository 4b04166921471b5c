#pragma once
// A slide show of its object's children: every `delayTime` seconds of game time it hides them
// all and shows the next one, back to the first after the last (with three children: 1, 2, 0,
// 1, ...). Which child shows before the first switch is the layout's choice; a single child is
// shown again at every switch.
#include "engine/core/Behaviour.h"

namespace tv {

class AutoSlideShow : public BehaviourT<AutoSlideShow> {
public:
    float delayTime = 3;     // seconds between slides
    int id = 0;              // the current child
    float tmpDelayTime = 0;  // time left until the next switch

    void Start() override { tmpDelayTime = delayTime; }
    void Update() override;
};

}  // namespace tv
