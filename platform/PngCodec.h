#pragma once
// The PNG half of ImageCodec, on libpng. Callers go through platform/ImageCodec.h, which adds the
// format sniffing and the log lines; this class only turns bytes into pixels and back.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Result.h"

namespace tv {

class PngCodec {
public:
    static bool HasSignature(std::span<const std::uint8_t> bytes);
    // maxSide > 0: scaled down while reading to fit it (see DecodePngFitting).
    static Result<Bitmap> Decode(std::span<const std::uint8_t> bytes, int maxSide = 0);
    // The image must be non-empty and within the decoders' side limit (checked by the caller).
    static Result<std::vector<std::uint8_t>> Encode(const Bitmap& image);
};

}  // namespace tv
