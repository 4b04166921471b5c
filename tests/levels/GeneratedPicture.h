#pragma once
// Decodes a picture the build generated with the game's own PNG decoder, as the board loads it.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/ImageCodec.h"

namespace tv::test {

inline Result<Bitmap> LoadGeneratedPicture(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Result<Bitmap>::Fail(path.string() + ": missing");
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return DecodePng(bytes);
}

}  // namespace tv::test
