#pragma once
// Reads a PNG or JPEG file into RGBA pixels with the platform's hardened decoders. Kept apart
// from the renderer's types so the asset registry never needs the codec's headers.
#include <string>

#include "engine/assets/PixelBuffer.h"
#include "platform/Result.h"

namespace tv {

class PictureFile {
public:
    static Result<PixelBuffer> Load(const std::string& path);
};

}  // namespace tv
