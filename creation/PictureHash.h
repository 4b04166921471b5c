#pragma once
// The number a picture's progress is stored under, for boards made from pictures (photos,
// imported pictures): two different pictures never share it, the same pixels always give it.
#include <cstdint>
#include <string>

#include "platform/Bitmap.h"

namespace tv {

class PictureHash {
public:
    // FNV-1a, 64 bits, over the width and height (four bytes each, least significant first)
    // and then the RGBA bytes. Stored progress is found by this value, so it must never change.
    static std::uint64_t Of(const Bitmap& picture);
    // Sixteen lower-case hex digits, the most significant first.
    static std::string Hex(std::uint64_t value);
};

}  // namespace tv
