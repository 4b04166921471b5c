#pragma once
// Replays a finished picture: hides every child of its object (the cells) and shows them
// again two per frame in a random order after animDelay.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tv {

class ShowCompleteAnimation : public BehaviourT<ShowCompleteAnimation> {
public:
    float animDelay = 0.5f;
    float tmpAnimDelay = 0;
    std::vector<ObjRef> tmplist;
    int id1 = 0;
    int id2 = 0;
    bool fill = false;

    void fillAnim();
    void Update() override;
};

}  // namespace tv
