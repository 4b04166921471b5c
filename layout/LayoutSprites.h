#pragma once
// Sprites the screen layout draws itself (the palette entries' rings), made once per screen
// build and kept in the asset registry by name.
#include "engine/assets/Sprite.h"

namespace tv {

class LayoutSprites {
public:
    static constexpr const char* kRingThin = "Layout/RingThin";
    static constexpr const char* kRingThick = "Layout/RingThick";

    static void Register();
    static Sprite Get(const char* name);
};

}  // namespace tv
