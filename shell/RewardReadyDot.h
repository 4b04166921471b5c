#pragma once
// A dot on a control that says today's daily reward is waiting (the side menu's control and
// its rewards row). It looks once a second of real time while its control is shown, so a claim
// takes it away and midnight brings it back without anyone telling it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tv {

class RewardReadyDot : public BehaviourT<RewardReadyDot> {
public:
    static constexpr double kLookEverySeconds = 1;

    ObjRef Dot;  // a child of the control, shown while a claim is waiting

    void OnEnable() override { Look(); }
    void Update() override;

private:
    void Look();
    double lookedAt_ = 0;
};

}  // namespace tv
