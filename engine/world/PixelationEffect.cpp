/*
 * Keeps named int and vector parameters in two separate maps, marking a redraw on every set, and
 * works out the block size from them afresh at each PassFor call.
 */
#include "engine/world/PixelationEffect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Redraw.h"

namespace tv {

void PixelationEffect::SetInt(std::string_view name, int value) {
    Redraw::Mark();
    ints_.insert_or_assign(std::string(name), value);
}

void PixelationEffect::SetVector(std::string_view name, Vec4 value) {
    Redraw::Mark();
    vectors_.insert_or_assign(std::string(name), value);
}

int PixelationEffect::GetInt(std::string_view name, int fallback) const {
    const auto it = ints_.find(name);
    return it == ints_.end() ? fallback : it->second;
}

Vec4 PixelationEffect::GetVector(std::string_view name, Vec4 fallback) const {
    const auto it = vectors_.find(name);
    return it == vectors_.end() ? fallback : it->second;
}

PixelationPass PixelationEffect::PassFor(IntSize output) const {
    PixelationPass pass;
    pass.params = GetVector("_Params", {1, 1, 1, 1});
    if (!enabled) return pass;
    int block = GetInt("_PixelSize");
    const int density = GetInt("_PixelDensity");
    // With density 180, aspect y 2 and an output 1080 pixels high, rows is 360 and the block is 3
    // pixels.
    if (block <= 0 && density > 0) {
        const Vec4 aspect = GetVector("_AspectRatioMultiplier", {1, 1, 0, 0});
        const float rows = float(density) * (aspect.y > 0 ? aspect.y : 1.0f);
        block = int(std::lround(float(output.h) / rows));
    }
    // More than twice as many rows as output pixels would round to a block of 0, hence the floor
    // of 1.
    pass.pixelSize = std::max(1, block);
    return pass;
}

}  // namespace tv
