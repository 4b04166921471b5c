#pragma once
// Reads a PNG or JPEG asset into RGBA pixels with the platform's hardened decoders, through the
// asset-reading layer (AssetFiles). Kept apart from the renderer's types so the asset registry
// never needs the codec's headers.
#include <cstddef>
#include <string>

#include "engine/assets/PixelBuffer.h"
#include "platform/PngHeader.h"
#include "platform/Result.h"

namespace tv {

class PictureFile {
public:
    // Nothing this large is a picture the game ships.
    static constexpr std::size_t kMaxBytes = 64 * 1024 * 1024;

    static Result<PixelBuffer> Load(const std::string& path);
    // A PNG asset's size from its header, nothing decoded; fails for any other file.
    static Result<PngSize> ReadSize(const std::string& path);
};

}  // namespace tv
