#pragma once
// Scaling a picture down by whole pixels, as the menus show pixel art: neither side over a
// limit, the aspect kept, and every output pixel the source pixel under its centre, so cells
// stay crisp and no colour is a blend. Shared by the in-memory downscale and the PNG decoder
// that scales while it reads, so both give the same pixels.
#include <algorithm>
#include <cstdint>

namespace tv {

class NearestFit {
public:
    // The output size for a width x height picture; the picture's own size when it fits (or
    // when maxSide is 0 or less: no limit).
    NearestFit(int width, int height, int maxSide) : inW_(width), inH_(height) {
        const int longest = std::max(width, height);
        if (maxSide <= 0 || longest <= maxSide) {
            outW_ = width;
            outH_ = height;
            return;
        }
        // 64-bit products: a side of 4096 times a side of 4096 still fits easily.
        outW_ = std::max(1, int(std::int64_t(width) * maxSide / longest));
        outH_ = std::max(1, int(std::int64_t(height) * maxSide / longest));
    }

    int Width() const { return outW_; }
    int Height() const { return outH_; }
    bool Shrinks() const { return outW_ != inW_ || outH_ != inH_; }
    // The source column under output column x's centre, and the source row under row y's.
    int SourceX(int x) const { return Source(x, outW_, inW_); }
    int SourceY(int y) const { return Source(y, outH_, inH_); }

private:
    static int Source(int i, int out, int in) {
        return int((2 * std::int64_t(i) + 1) * in / (2 * std::int64_t(out)));
    }
    int inW_, inH_, outW_ = 0, outH_ = 0;
};

}  // namespace tv
