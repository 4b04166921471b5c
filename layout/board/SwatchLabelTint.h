#pragma once
// Keeps a palette entry's number readable: dark ink on light colours, white on dark ones. The
// entry's colour is set once when the board is built, before this runs on the entry's first
// frame, and never changes afterwards.
#include "engine/core/Behaviour.h"

namespace tv {

class SwatchLabelTint : public BehaviourT<SwatchLabelTint> {
public:
    // The label colour for a disc of `color` drawn over white.
    static Color LabelFor(Color color);

    void Awake() override { SetReceivesUpdate(false); }
    void Start() override;
};

}  // namespace tv
