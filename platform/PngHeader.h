#pragma once
// The size a PNG file says it has, read from its header without decoding anything: a caller
// that would refuse a picture by its size refuses it for the price of 24 bytes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/Result.h"

namespace tv {

// The bytes ReadPngSize needs: the signature and the IHDR chunk up to the height.
inline constexpr std::size_t kPngHeaderBytes = 24;

struct PngSize {
    int width = 0, height = 0;
};

// Fails for bytes that do not start with the PNG signature and an IHDR chunk.
Result<PngSize> ReadPngSize(std::span<const std::uint8_t> bytes);

}  // namespace tv
