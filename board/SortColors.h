#pragma once
// Palette-order utility: renames the children of its object "0", "1", ... in the order of
// their "Background" colour's hue, then saturation, then value. It renames, it never moves.
#include "engine/core/Behaviour.h"

namespace tv {

class SortColors : public BehaviourT<SortColors> {
public:
    static inline SortColors* Instance = nullptr;
    void sortColorChilds();
    static void RgbToHsv(Color c, float& h, float& s, float& v);
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace tv
