#pragma once
// The camera's post-processing pass that makes its picture blocky: the world is drawn at a
// lower resolution and scaled back up with nearest sampling. It is driven the way a shader
// material is, through named parameters:
//   "_PixelSize" (int)               screen pixels per block; wins when set above 0
//   "_PixelDensity" (int)            blocks across the screen's height times the y of
//                                    "_AspectRatioMultiplier" (more and smaller blocks as it
//                                    grows); used when "_PixelSize" is not set
//   "_AspectRatioMultiplier" (Vec4)  x, y scale the block grid; (1, 1) when unset
//   "_Params" (Vec4)                 r, g, b, a tint of the scaled-up picture; (1, 1, 1, 1)
// Unknown names are stored and read back but change nothing. The pass applies only when the
// camera draws to the screen, not into a render texture.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Pixelator.h"
#include "engine/render/RenderTypes.h"

namespace tv {

class PixelationEffect {
public:
    bool enabled = false;

    void SetInt(std::string_view name, int value);
    void SetVector(std::string_view name, Vec4 value);
    int GetInt(std::string_view name, int fallback = 0) const;
    Vec4 GetVector(std::string_view name, Vec4 fallback = {}) const;

    // The pass for an output of this size; pixelSize 1 (no effect) when disabled.
    PixelationPass PassFor(IntSize output) const;

private:
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, Vec4, std::less<>> vectors_;
};

}  // namespace tv
