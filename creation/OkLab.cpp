/*
 * Converts between 8-bit sRGB, linear light and OKLab. On the way in, Linear looks a channel up in
 * a table and FromLinear mixes the three, takes cube roots and mixes again. ToSrgb runs the same
 * steps backwards, with cubes for the roots, and Encoded clips and rounds the result.
 */
#include "creation/OkLab.h"

#include <array>
#include <cmath>

namespace tv {

namespace {

// The matrices are Björn Ottosson's, who defined the space (2020).
std::array<float, 256> MakeLinearTable() {
    std::array<float, 256> table{};
    for (int v = 0; v < 256; ++v) {
        const double c = v / 255.0;
        // The sRGB curve is a straight line near black and a power above it: 10 (0.0392) takes the
        // line, 11 (0.0431) the power.
        table[size_t(v)] = float(c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return table;
}

// Filled during static initialisation, so a static initialiser in another file must not call
// Linear: it could read zeros.
const std::array<float, 256> kLinear = MakeLinearTable();

}  // namespace

float OkLab::Linear(std::uint8_t channel) {
    return kLinear[channel];
}

std::uint8_t OkLab::Encoded(float linear) {
    // Clipping first keeps the rounded value within 0..255, which the narrowing cast needs.
    const double c = linear <= 0 ? 0 : linear >= 1 ? 1 : linear;
    const double v = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(v * 255));
}

OkLab OkLab::FromLinear(float r, float g, float b) {
    const float l = std::cbrt(0.4122214708f * r + 0.5363325363f * g + 0.0514459929f * b);
    const float m = std::cbrt(0.2119034982f * r + 0.6806995451f * g + 0.1073969566f * b);
    const float s = std::cbrt(0.0883024619f * r + 0.2817188376f * g + 0.6299787005f * b);
    return {0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s,
            1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s,
            0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s};
}

Rgba8 OkLab::ToSrgb() const {
    const float l = L + 0.3963377774f * a + 0.2158037573f * b;
    const float m = L - 0.1055613458f * a - 0.0638541728f * b;
    const float s = L - 0.0894841775f * a - 1.2914855480f * b;
    const float l3 = l * l * l, m3 = m * m * m, s3 = s * s * s;
    return {Encoded(4.0767416621f * l3 - 3.3077115913f * m3 + 0.2309699292f * s3),
            Encoded(-1.2684380046f * l3 + 2.6097574011f * m3 - 0.3413193965f * s3),
            Encoded(-0.0041960863f * l3 - 0.7034186147f * m3 + 1.7076147010f * s3), 255};
}

}  // namespace tv
