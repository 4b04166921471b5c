#pragma once
// Sprites the screen layout draws itself: the palette entries' discs and rings (and, through
// CellShapeSprites, the cell shapes). All of them
// sit side by side in one texture, so a palette entry's shapes draw as one run of quads.
// Made once per screen build and kept in the asset registry by name.
#include "engine/assets/Sprite.h"

namespace tv {

class LayoutSprites {
public:
    static constexpr const char* kRingThin = "Layout/RingThin";
    static constexpr const char* kRingThick = "Layout/RingThick";
    static constexpr const char* kDisc = "Layout/Disc";

    static void Register();
    static Sprite Get(const char* name);
};

}  // namespace tv
