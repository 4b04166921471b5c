#pragma once
// Removing an added colour: the player holds its palette button for kHoldSeconds (a tap still
// selects it). The hold is read from the button's own pressed state, so a press that turns
// into a scroll of the palette row (which cancels the press) never removes anything. Layout
// colours ("btnColor") carry it too, and DrawManager::DeleteColor leaves them alone.
#include "engine/core/Behaviour.h"

namespace tv {

class ColorButtonHold : public BehaviourT<ColorButtonHold> {
public:
    static constexpr float kHoldSeconds = 0.6f;

    void Update() override;

private:
    float held_ = 0;
    bool fired_ = false;
};

}  // namespace tv
