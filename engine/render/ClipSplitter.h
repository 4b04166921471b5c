#pragma once
// Clips an axis-aligned textured rectangle to a clip rectangle exactly, as pieces whose source
// is a whole number of texels. SDL's software renderer rounds the source of a clipped, scaled
// copy, so scrolled-off pictures shift by a texel and thin ones vanish; a copy whose source is
// whole texels and whose target lies inside the clip has nothing left to round.
#include <array>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace tv {

class ClipSplitter {
public:
    struct Piece {
        PixelRect source;  // texels
        Rect target;       // pixels, inside the clip
    };
    using Pieces = std::array<Piece, 9>;

    // `target` maps linearly onto `texels` (texel coordinates, both with positive size).
    // Writes up to nine pieces that together draw what the unclipped copy would show inside
    // `clip` under nearest sampling; returns how many.
    static int Split(const Rect& target, const Rect& texels, const Rect& clip, Pieces& out);

private:
    struct Segment {
        float from = 0, to = 0;  // pixels
        int texel = 0, count = 0;
    };
    // One axis: at most three segments (a partial first texel, whole texels, a partial last).
    static int SplitAxis(float d0, float d1, float t0, float t1, float c0, float c1,
                         std::array<Segment, 3>& out);
};

}  // namespace tv
