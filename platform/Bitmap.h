#pragma once
// A decoded picture: width x height RGBA pixels, 8 bits per channel, rows stored top row first
// (the order PNG and JPEG files use). The game numbers rows from the bottom, so both views are
// offered: GetPixel(x, y) counts y from the top, PixelFromBottom(x, y) from the bottom.
//
// The game works with float colours; a channel value v is v / 255 there. Platform code does not
// know the engine's colour type, so the conversion is the game's (see Rgba8::Unit).
//
// Copies share their pixels until one of them writes (Data(), SetPixel): a level's picture is
// held by each of its buttons' copies, by the level on its way to the board and by the board,
// and a 512 x 512 picture is a megabyte. Copies may be read on several threads at once; a
// writer must own its copy.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Rgba8.h"

namespace tv {

class Bitmap {
public:
    static constexpr int kChannels = 4;

    Bitmap() = default;
    // Every pixel transparent black.
    Bitmap(int width, int height);
    // Takes width * height * 4 bytes, top row first; other sizes are a programmer error.
    Bitmap(int width, int height, std::vector<std::uint8_t> rgba);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    // Row 0 is the top row. Coordinates outside the image are a programmer error.
    Rgba8 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Rgba8 pixel);
    // Row 0 is the bottom row, as the game's board numbers them.
    Rgba8 PixelFromBottom(int x, int y) const { return GetPixel(x, height_ - 1 - y); }
    void SetPixelFromBottom(int x, int y, Rgba8 pixel) { SetPixel(x, height_ - 1 - y, pixel); }

    // The raw RGBA bytes, top row first, Width() * 4 bytes per row with no padding.
    const std::vector<std::uint8_t>& Bytes() const;
    // Writable bytes: the pixels stop being shared with other copies first.
    std::uint8_t* Data();
    const std::uint8_t* Data() const { return Bytes().data(); }
    std::size_t Stride() const { return static_cast<std::size_t>(width_) * kChannels; }
    // Whether this copy and `other` share one set of pixels (neither has written since).
    bool SharesPixelsWith(const Bitmap& other) const { return pixels_ && pixels_ == other.pixels_; }

    bool operator==(const Bitmap& other) const;

private:
    std::size_t Offset(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::shared_ptr<std::vector<std::uint8_t>> pixels_;  // null for an empty picture
};

}  // namespace tv
