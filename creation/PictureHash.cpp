/*
 * Folds a picture's size and pixels into one 64-bit number and spells it as fixed-width text.
 */
#include "creation/PictureHash.h"

namespace tv {

std::uint64_t PictureHash::Of(const Bitmap& picture) {
    std::uint64_t hash = 14695981039346656037ull;
    auto add = [&hash](std::uint8_t byte) {
        hash ^= byte;
        hash *= 1099511628211ull;
    };
    // With the size hashed too, a 2 x 8 and a 4 x 4 picture with equal bytes feed it different
    // input.
    for (int side : {picture.Width(), picture.Height()})
        for (int shift = 0; shift < 32; shift += 8)
            add(static_cast<std::uint8_t>(static_cast<std::uint32_t>(side) >> shift));
    for (std::uint8_t byte : picture.Bytes()) add(byte);
    return hash;
}

std::string PictureHash::Hex(std::uint64_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(16, '0');
    // Fills from the last digit back and keeps leading zeros: 255 ends in "00ff".
    for (int i = 15; i >= 0; --i, value >>= 4) out[std::size_t(i)] = kDigits[value & 0xF];
    return out;
}

}  // namespace tv
