#pragma once
// Plain RGBA pixels, 8 bits a channel, rows stored top row first (like PNG files and the
// renderer's read-back). Game code makes a Bitmap of them to encode or inspect.
#include <cstdint>
#include <vector>

namespace tv {

struct PixelBuffer {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
    bool Empty() const { return width <= 0 || height <= 0; }
};

}  // namespace tv
