#include "layout/RingBitmap.h"

#include <algorithm>
#include <cmath>

namespace tv {

Bitmap RingBitmap::Make(int side, float thickness) {
    Bitmap ring(side, side);
    const float outer = side * 0.5f - 1;  // one texel of margin keeps the edge inside
    const float inner = outer * (1 - std::clamp(thickness, 0.0f, 1.0f));
    const float centre = side * 0.5f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            float d = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
            // Coverage of a one-texel soft edge on both borders of the ring.
            float cover =
                std::clamp(outer - d + 0.5f, 0.0f, 1.0f) * std::clamp(d - inner + 0.5f, 0.0f, 1.0f);
            auto a = static_cast<std::uint8_t>(std::lround(cover * 255));
            ring.SetPixel(x, y, {255, 255, 255, a});
        }
    }
    return ring;
}

}  // namespace tv
