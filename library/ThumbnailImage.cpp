#include "library/ThumbnailImage.h"

#include <algorithm>
#include <cstring>

#include "engine/assets/Assets.h"
#include "platform/DataDir.h"
#include "platform/ImageCodec.h"

namespace tv {

Bitmap ThumbnailImage::Downscale(const Bitmap& image, int maxSide) {
    const int w = image.Width(), h = image.Height();
    const int longest = std::max(w, h);
    if (maxSide <= 0 || longest <= maxSide) return image;
    // 64-bit products: a side of 4096 times a side of 4096 still fits easily.
    const int outW = std::max(1, int(std::int64_t(w) * maxSide / longest));
    const int outH = std::max(1, int(std::int64_t(h) * maxSide / longest));
    std::vector<std::uint8_t> rgba(std::size_t(outW) * std::size_t(outH) * Bitmap::kChannels);
    const std::uint8_t* src = image.Data();
    std::uint8_t* out = rgba.data();
    for (int y = 0; y < outH; ++y) {
        const int sy = int((2 * std::int64_t(y) + 1) * h / (2 * std::int64_t(outH)));
        const std::uint8_t* row = src + std::size_t(sy) * image.Stride();
        for (int x = 0; x < outW; ++x) {
            const int sx = int((2 * std::int64_t(x) + 1) * w / (2 * std::int64_t(outW)));
            std::memcpy(out, row + std::size_t(sx) * Bitmap::kChannels, Bitmap::kChannels);
            out += Bitmap::kChannels;
        }
    }
    return Bitmap(outW, outH, std::move(rgba));
}

Result<Bitmap> ThumbnailImage::Load(const std::string& path) {
    Result<std::vector<std::uint8_t>> bytes = DataDir::ReadAllBytes(path);
    if (!bytes) return Status::Fail(bytes.error());
    Result<Bitmap> image = DecodePng(*bytes);
    if (!image) return Status::Fail(image.error());
    return Downscale(*image);
}

const Sprite* ThumbnailImage::MakeSprite(std::string_view fileName, const Bitmap& image) {
    return Assets::SpriteFromImage("Thumbnail/" + std::string(fileName), image.Width(),
                                   image.Height(), image.Bytes(), Filter::Nearest);
}

}  // namespace tv
