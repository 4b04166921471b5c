#pragma once
// A card that pops in whenever it is shown: a short ease from slightly small to full size.
#include "engine/core/Behaviour.h"

namespace tv {

class PanelPopIn : public BehaviourT<PanelPopIn> {
public:
    float fromScale = 0.9f;
    float duration = 0.28f;  // seconds

    void Awake() override { SetReceivesUpdate(false); }
    void OnEnable() override;
};

}  // namespace tv
