#pragma once
// A rectangle of a texture drawn as a picture. Pixel pictures use nearest filtering (set on the
// texture); pixelsPerUnit says how many texture pixels make one world unit for sprite renderers
// (a board cell is one world unit). border is the 9-slice inset in texture pixels
// (left, bottom, right, top) for panels that stretch.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace tv {

struct Sprite {
    std::string name;
    TextureId texture;
    Rect uv{0, 0, 1, 1};  // normalised, top-left origin like the texture
    IntSize pixelSize;    // size of the sprite in texture pixels
    float pixelsPerUnit = 100;
    Vec4 border;  // x = left, y = bottom, z = right, w = top
    Vec2 pivot{0.5f, 0.5f};
    // An optional copy of the same picture at half the texels (and so on down the chain), all
    // of the same world size. The renderer's linear filter blends only neighbouring texels, so
    // a picture drawn much smaller than its texture would shimmer and lose its anti-aliasing;
    // drawers take ForPixels() of what they draw instead.
    const Sprite* smaller = nullptr;
    bool IsValid() const { return bool(texture); }
    // The smallest picture of the chain still at least `drawnPixels` texels wide.
    const Sprite& ForPixels(float drawnPixels) const {
        const Sprite* s = this;
        while (s->smaller && s->smaller->IsValid() && float(s->smaller->pixelSize.w) >= drawnPixels)
            s = s->smaller;
        return *s;
    }
    Vec2 WorldSize() const { return {pixelSize.w / pixelsPerUnit, pixelSize.h / pixelsPerUnit}; }
};

}  // namespace tv
