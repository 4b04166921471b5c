#include "platform/PngHeader.h"

#include <algorithm>
#include <array>

namespace tv {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kHeaderEnd = kPngHeaderBytes;  // signature, length, "IHDR", width, height

std::uint32_t BigEndian(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 |
           std::uint32_t(p[3]);
}

}  // namespace

Result<PngSize> ReadPngSize(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kHeaderEnd ||
        !std::equal(kSignature.begin(), kSignature.end(), bytes.data()))
        return Result<PngSize>::Fail("not a PNG file");
    const std::uint8_t* chunk = bytes.data() + kSignature.size();
    if (!std::equal(chunk + 4, chunk + 8, "IHDR")) return Result<PngSize>::Fail("no PNG header");
    const std::uint32_t w = BigEndian(chunk + 8), h = BigEndian(chunk + 12);
    // The format allows sides up to 2^31 - 1; anything that does not fit an int is refused.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu)
        return Result<PngSize>::Fail("a PNG header with an impossible size");
    return PngSize{int(w), int(h)};
}

}  // namespace tv
