#pragma once
// How the world maps onto the output for one frame: built once from the camera, then read by
// every renderer while it submits quads. World units are y-up; output pixels have their origin
// at the top left, as the renderer wants them.
#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace tv {

class TextRenderer;

struct WorldView {
    Rect visible;                  // the world rectangle the camera sees
    IntSize output;                // pixels of the screen or render target
    float pixelsPerUnit = 1;       // output pixels per world unit
    TextRenderer* text = nullptr;  // null: text is skipped
    unsigned textGeneration = 0;   // tells cached glyphs of an earlier TextRenderer apart
    TextureId white;               // for untextured quads (particles without a sprite)

    // World point to output pixels (top-left origin).
    Vec2 ToPixels(Vec2 world) const {
        return {(world.x - visible.x) * pixelsPerUnit, (visible.yMax() - world.y) * pixelsPerUnit};
    }
    // True when a pixel-space box overlaps the output.
    bool Overlaps(float x0, float y0, float x1, float y1) const {
        return x1 > 0 && y1 > 0 && x0 < float(output.w) && y0 < float(output.h);
    }
};

}  // namespace tv
