#pragma once
// Colours in OKLab, a perceptual space: a straight distance there matches how different two
// colours look far better than one in sRGB, which is what reducing a picture to a few colours
// and telling near-alike colours apart both need. Conversions from and to 8-bit sRGB through
// linear light.
#include <cstdint>

#include "platform/Rgba8.h"

namespace tv {

struct OkLab {
    float L = 0, a = 0, b = 0;

    // Linear light of an sRGB channel, 0..1 (a table: it runs for every pixel of a photo).
    static float Linear(std::uint8_t channel);
    // The sRGB channel of linear light, rounded; values outside 0..1 are clipped.
    static std::uint8_t Encoded(float linear);

    static OkLab FromLinear(float r, float g, float b);
    static OkLab FromSrgb(Rgba8 c) { return FromLinear(Linear(c.r), Linear(c.g), Linear(c.b)); }
    // Opaque sRGB; colours outside the sRGB gamut are clipped channel by channel.
    Rgba8 ToSrgb() const;

    float DistanceSquared(const OkLab& o) const {
        const float dL = L - o.L, da = a - o.a, db = b - o.b;
        return dL * dL + da * da + db * db;
    }
};

}  // namespace tv
