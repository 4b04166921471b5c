/*
 * Turns an asset path into decoded RGBA pixels, or into only a PNG's size, by reading bytes
 * through AssetFiles and passing them to the platform's decoders. The first step that fails ends
 * the call with an error text for the caller.
 */
#include "engine/assets/PictureFile.h"

#include <vector>

#include "engine/assets/AssetFiles.h"
#include "platform/ImageCodec.h"

namespace tv {

Result<PixelBuffer> PictureFile::Load(const std::string& path) {
    Result<std::vector<std::uint8_t>> bytes = AssetFiles::ReadAll(path, kMaxBytes);
    if (!bytes) return Result<PixelBuffer>::Fail("cannot open " + bytes.error());
    Result<Bitmap> decoded = Decode(*bytes);
    // The decoder sees only bytes, so the path is added here to tell which file failed.
    if (!decoded) return Result<PixelBuffer>::Fail(path + ": " + decoded.error());
    PixelBuffer out;
    out.width = decoded->Width();
    out.height = decoded->Height();
    out.rgba = decoded->Bytes();
    return out;
}

Result<PngSize> PictureFile::ReadSize(const std::string& path) {
    Result<std::vector<std::uint8_t>> bytes = AssetFiles::ReadHead(path, kPngHeaderBytes);
    if (!bytes) return Result<PngSize>::Fail("cannot open " + bytes.error());
    Result<PngSize> size = ReadPngSize(*bytes);
    if (!size) return Result<PngSize>::Fail(path + ": " + size.error());
    return size;
}

}  // namespace tv
