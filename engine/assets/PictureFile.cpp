/*
 * Reads a whole file into memory, decodes it and copies size and pixels into a PixelBuffer,
 * returning either failure as text that names the path.
 */
#include "engine/assets/PictureFile.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/ImageCodec.h"

namespace tv {

Result<PixelBuffer> PictureFile::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Result<PixelBuffer>::Fail("cannot open " + path);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    Result<Bitmap> decoded = Decode(bytes);
    if (!decoded) return Result<PixelBuffer>::Fail(path + ": " + decoded.error());
    PixelBuffer out;
    out.width = decoded->Width();
    out.height = decoded->Height();
    out.rgba = decoded->Bytes();
    return out;
}

}  // namespace tv
