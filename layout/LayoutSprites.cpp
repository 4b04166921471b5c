#include "layout/LayoutSprites.h"

#include "engine/assets/Assets.h"
#include "layout/RingBitmap.h"

namespace tv {

namespace {

constexpr int kRingSide = 192;  // texels: sharp up to a swatch drawn at about this many pixels

void RegisterRing(const char* name, float thickness) {
    Bitmap ring = RingBitmap::Make(kRingSide, thickness);
    Assets::SpriteFromImage(name, ring.Width(), ring.Height(), ring.Bytes(), Filter::Linear);
}

}  // namespace

void LayoutSprites::Register() {
    RegisterRing(kRingThin, 0.09f);
    RegisterRing(kRingThick, 0.2f);
}

Sprite LayoutSprites::Get(const char* name) {
    return *Assets::Sprite(name);
}

}  // namespace tv
