// libFuzzer target: arbitrary bytes into Decode(). Besides what ASan and UBSan catch, every
// accepted picture must be a consistent image within the size limit, and must survive a PNG
// round trip unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/ImageCodec.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // One warning line per refused input would drown the fuzzer's own output.
    tv::Log::SetStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tv::Result<tv::Bitmap> image = tv::Decode(std::span<const std::uint8_t>(data, size));
    if (!image.ok()) {
        if (image.error().empty()) std::abort();
        return 0;
    }
    const int width = image->Width();
    const int height = image->Height();
    if (width <= 0 || height <= 0 || width > tv::kMaxImageSide || height > tv::kMaxImageSide)
        std::abort();
    if (image->Bytes().size() != static_cast<std::size_t>(width) * height * 4) std::abort();

    // Re-encoding big pictures would only slow the search down.
    if (static_cast<long>(width) * height > 256 * 256) return 0;
    tv::Result<tv::ImageBytes> png = tv::EncodePng(*image);
    if (!png.ok()) std::abort();
    tv::Result<tv::Bitmap> back = tv::DecodePng(*png);
    if (!back.ok() || !(*back == *image)) std::abort();
    return 0;
}
