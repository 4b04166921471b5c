#pragma once
// A white anti-aliased ring on a transparent square, for the palette entries' outline and
// progress ring. The renderer's own shape texture has discs but no rings.
#include "platform/Bitmap.h"

namespace tv {

class RingBitmap {
public:
    // side: texels; thickness: the ring's width as a fraction of the radius (0..1].
    static Bitmap Make(int side, float thickness);
};

}  // namespace tv
