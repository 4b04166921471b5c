/*
 * Cuts each axis on its own into at most three segments, then crosses the horizontal and vertical
 * ones into pieces. A texel the clip cuts through gets a segment of its own, and the untouched
 * texels between are drawn as one run. No overlap on either axis gives zero pieces.
 */
#include "engine/render/ClipSplitter.h"

#include <algorithm>
#include <cmath>

namespace tv {

int ClipSplitter::SplitAxis(float d0, float d1, float t0, float t1, float c0, float c1,
                            std::array<Segment, 3>& out) {
    const float a = std::max(d0, c0), b = std::min(d1, c1);
    // Negated comparisons also turn away a NaN target or texel edge, and they keep perPixel
    // positive for the division in pixelAt.
    if (!(a < b) || !(d0 < d1) || !(t0 < t1)) return 0;
    const double perPixel = (double(t1) - t0) / (double(d1) - d0);
    auto texelAt = [&](double d) { return t0 + (d - d0) * perPixel; };
    auto pixelAt = [&](double t) { return static_cast<float>(d0 + (t - t0) / perPixel); };
    const double ta = texelAt(a), tb = texelAt(b);
    // Texel-coordinate noise of a float product must not invent a sliver of the next texel.
    constexpr double kSlack = 1e-4;
    const int first = static_cast<int>(std::floor(ta + kSlack));
    const int last = static_cast<int>(std::ceil(tb - kSlack)) - 1;  // inclusive
    if (last < first) return 0;
    if (first == last) {
        out[0] = {a, b, first, 1};
        return 1;
    }
    // Target 0..40 showing texels 0..4, clipped to 5..38: ta = 0.5 and tb = 3.8, so texel 0 fills
    // 5..10, texels 1 and 2 fill 10..30, and texel 3 fills 30..38.
    int n = 0;
    int wholeFrom = first, wholeTo = last;  // inclusive range of texels shown whole
    if (ta > first + kSlack) {
        out[n++] = {a, pixelAt(first + 1), first, 1};
        wholeFrom = first + 1;
    }
    const bool partialLast = tb < last + 1 - kSlack;
    if (partialLast) wholeTo = last - 1;
    if (wholeTo >= wholeFrom) {
        // An end that meets the clipped edge uses a or b itself, since a recomputed position could
        // round to just outside the clip.
        out[n++] = {wholeFrom == first ? a : pixelAt(wholeFrom),
                    wholeTo == last ? b : pixelAt(wholeTo + 1), wholeFrom, wholeTo - wholeFrom + 1};
    }
    if (partialLast) out[n++] = {pixelAt(last), b, last, 1};
    return n;
}

int ClipSplitter::Split(const Rect& target, const Rect& texels, const Rect& clip, Pieces& out) {
    std::array<Segment, 3> xs, ys;
    const int nx =
        SplitAxis(target.x, target.xMax(), texels.x, texels.xMax(), clip.x, clip.xMax(), xs);
    const int ny =
        SplitAxis(target.y, target.yMax(), texels.y, texels.yMax(), clip.y, clip.yMax(), ys);
    int n = 0;
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            out[n++] = {{xs[i].texel, ys[j].texel, xs[i].count, ys[j].count},
                        {xs[i].from, ys[j].from, xs[i].to - xs[i].from, ys[j].to - ys[j].from}};
        }
    }
    return n;
}

}  // namespace tv
