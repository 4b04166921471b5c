/*
 * Pixels live in one shared byte vector that copies of a picture point to. Reads go through Bytes
 * and leave the sharing alone; writes go through the non-const Data, which first gives this copy
 * its own vector. Offset turns a coordinate into a byte position for both.
 */
#include "platform/Bitmap.h"

#include <cassert>
#include <utility>

namespace tv {

Bitmap::Bitmap(int width, int height)
    : width_(width),
      height_(height),
      pixels_(std::make_shared<std::vector<std::uint8_t>>(
          static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels)) {
    assert(width >= 0 && height >= 0 && "image sides must not be negative");
}

Bitmap::Bitmap(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width),
      height_(height),
      pixels_(std::make_shared<std::vector<std::uint8_t>>(std::move(rgba))) {
    assert(width >= 0 && height >= 0 && "image sides must not be negative");
    assert(pixels_->size() == Stride() * static_cast<std::size_t>(height) &&
           "pixel bytes must be width * height * 4");
}

// A default-made picture has no vector, so it answers with one lasting empty vector and the
// reference stays valid.
const std::vector<std::uint8_t>& Bitmap::Bytes() const {
    static const std::vector<std::uint8_t> kNone;
    return pixels_ ? *pixels_ : kNone;
}

// Ask for the pointer again after copying the picture: an older one still writes into pixels both
// copies share.
std::uint8_t* Bitmap::Data() {
    if (!pixels_) return nullptr;
    // Another copy still reads these pixels: this one gets its own before it writes.
    if (pixels_.use_count() > 1) pixels_ = std::make_shared<std::vector<std::uint8_t>>(*pixels_);
    return pixels_->data();
}

// Sharing the same vector settles equality without comparing bytes.
bool Bitmap::operator==(const Bitmap& other) const {
    return width_ == other.width_ && height_ == other.height_ &&
           (pixels_ == other.pixels_ || Bytes() == other.Bytes());
}

std::size_t Bitmap::Offset(int x, int y) const {
    assert(x >= 0 && x < width_ && y >= 0 && y < height_ && "pixel outside the image");
    // In a picture 10 wide, pixel (3, 2) starts at 2 * 40 + 3 * 4 = 92.
    return static_cast<std::size_t>(y) * Stride() + static_cast<std::size_t>(x) * kChannels;
}

Rgba8 Bitmap::GetPixel(int x, int y) const {
    const std::uint8_t* p = Data() + Offset(x, y);
    return {p[0], p[1], p[2], p[3]};
}

void Bitmap::SetPixel(int x, int y, Rgba8 pixel) {
    std::uint8_t* p = Data() + Offset(x, y);
    p[0] = pixel.r;
    p[1] = pixel.g;
    p[2] = pixel.b;
    p[3] = pixel.a;
}

}  // namespace tv
