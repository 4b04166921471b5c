#pragma once
// Turns the pages of its object's paged scroll view by itself: every `changeTime` seconds of
// game time it glides to the next page, back to the first after the last (four pages: 1, 2, 3,
// 0, ...). It keeps its own count: a page the player swipes to does not change `slideID`, and
// the next turn goes on from it. StopSlide holds it (a finger on the slider) with the time left
// kept; ResumeSlide goes on from there. A pager of fewer than two pages never moves.
#include "engine/core/Behaviour.h"

namespace tv {

class SliderAnimation : public BehaviourT<SliderAnimation> {
public:
    float changeTime = 4;     // seconds per page
    float tmpChangeTime = 0;  // time left on this page
    int slideID = 0;
    bool _stopSlide = false;

    void StopSlide() { _stopSlide = true; }
    void ResumeSlide() { _stopSlide = false; }

    void Start() override;
    void Update() override;
};

}  // namespace tv
