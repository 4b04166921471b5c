#pragma once
// On a custom art tile of My Work (named CustomArt_<n>, its picture the first child): a tap
// opens the preview panel on that art, which then is the level the panel's actions act on.
#include "engine/core/Behaviour.h"

namespace tv {

class PreviewCustomArt : public BehaviourT<PreviewCustomArt> {
public:
    PreviewCustomArt() { SetReceivesUpdate(false); }
    void btnPreview();
};

}  // namespace tv
