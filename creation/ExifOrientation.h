#pragma once
// The way a camera says its photo is to be turned: the EXIF orientation tag (1 to 8) of a JPEG.
// A phone stores a portrait photo as a landscape one and sets this tag, so a photo made into a
// board is turned first, as every photo viewer does. Anything that is not a well-formed tag
// (no EXIF, a PNG, a damaged segment) reads as 1, the picture as stored.
#include <cstdint>
#include <span>

#include "platform/Bitmap.h"

namespace tv {

class ExifOrientation {
public:
    static int Of(std::span<const std::uint8_t> file);
    // The picture turned and mirrored as `orientation` asks (5 to 8 swap width and height).
    static Bitmap Apply(const Bitmap& picture, int orientation);
};

}  // namespace tv
