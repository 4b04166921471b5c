/*
 * Turns a capture file into a picture small enough for a menu tile and remembers which file each
 * tile's sprite was made from. Load reads, decodes, cuts and scales, and touches none of the
 * sprite state. The sprite functions share one map from sprite name to path and stamp: MakeSprite
 * and Forget erase an entry, Remember writes it and Unchanged compares against it. Remember
 * therefore has to come after MakeSprite, or its entry is gone and the next Unchanged returns
 * null.
 */
#include "library/ThumbnailImage.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "engine/assets/Assets.h"
#include "library/ThumbnailBounds.h"
#include "platform/DataDir.h"
#include "platform/ImageCodec.h"
#include "platform/NearestFit.h"

namespace tv {

Bitmap ThumbnailImage::Downscale(const Bitmap& image, int maxSide) {
    const NearestFit fit(image.Width(), image.Height(), maxSide);
    if (!fit.Shrinks()) return image;
    const int outW = fit.Width(), outH = fit.Height();
    std::vector<std::uint8_t> rgba(std::size_t(outW) * std::size_t(outH) * Bitmap::kChannels);
    const std::uint8_t* src = image.Data();
    std::uint8_t* out = rgba.data();
    for (int y = 0; y < outH; ++y) {
        // Source rows are found by the image's stride, while the output is written end to end with
        // no gap between rows.
        const std::uint8_t* row = src + std::size_t(fit.SourceY(y)) * image.Stride();
        for (int x = 0; x < outW; ++x) {
            std::memcpy(out, row + std::size_t(fit.SourceX(x)) * Bitmap::kChannels,
                        Bitmap::kChannels);
            out += Bitmap::kChannels;
        }
    }
    return Bitmap(outW, outH, std::move(rgba));
}

// The rectangle has to lie inside the image: each row is one block copy of w pixels starting at
// column x.
Bitmap ThumbnailImage::Cut(const Bitmap& image, int x, int y, int w, int h) {
    std::vector<std::uint8_t> rgba(std::size_t(w) * std::size_t(h) * Bitmap::kChannels);
    for (int row = 0; row < h; ++row)
        std::memcpy(rgba.data() + std::size_t(row) * std::size_t(w) * Bitmap::kChannels,
                    image.Data() + std::size_t(y + row) * image.Stride() +
                        std::size_t(x) * Bitmap::kChannels,
                    std::size_t(w) * Bitmap::kChannels);
    return Bitmap(w, h, std::move(rgba));
}

Result<Bitmap> ThumbnailImage::Load(const std::string& path, IntSize board) {
    Result<std::vector<std::uint8_t>> bytes = DataDir::ReadAllBytes(path);
    if (!bytes) return Status::Fail(bytes.error());
    // Scaled while it is decoded: a big capture never exists whole in memory. A capture to be
    // cut keeps more of its pixels first, as the board is a third to a half of its side.
    const bool cut = board.w > 0 && board.h > 0;
    Result<Bitmap> image = DecodePngFitting(*bytes, cut ? kCutDecodeSide : kMaxSide);
    if (!image) return Status::Fail(image.error());
    if (!cut) return std::move(*image);
    const ThumbnailBounds::Box box =
        ThumbnailBounds::PictureIn(image->Width(), image->Height(), board.w, board.h);
    // A box of 800 x 800 pixels comes out as 400 x 400, while a box of 300 x 200 already fits and
    // keeps its size.
    return Downscale(Cut(*image, box.x, box.y, box.w, box.h));
}

namespace {

// Per sprite name, the file (path and stamp) its pixels were decoded from. Main thread only.
struct Source {
    std::string path;
    DataDirectory::Stamp stamp;
};
std::map<std::string, Source, std::less<>>& Sources() {
    static std::map<std::string, Source, std::less<>> sources;
    return sources;
}

}  // namespace

std::string ThumbnailImage::SpriteName(std::string_view fileName) {
    return "Thumbnail/" + std::string(fileName);
}

void ThumbnailImage::Forget(std::string_view fileName) {
    const std::string name = SpriteName(fileName);
    Sources().erase(name);
    Assets::Forget(name);
}

const Sprite* ThumbnailImage::MakeSprite(std::string_view fileName, const Bitmap& image) {
    const std::string name = SpriteName(fileName);
    // Erased because the new pixels may not come from the remembered file; Unchanged returns null
    // until Remember is called again.
    Sources().erase(name);
    return Assets::SpriteFromImage(name, image.Width(), image.Height(), image.Bytes(),
                                   Filter::Nearest);
}

const Sprite* ThumbnailImage::Unchanged(std::string_view fileName, const std::string& path,
                                        const DataDirectory::Stamp& stamp) {
    const std::string name = SpriteName(fileName);
    auto it = Sources().find(name);
    if (!stamp.present || it == Sources().end() || it->second.path != path ||
        it->second.stamp != stamp)
        return nullptr;
    return Assets::Find(name);
}

void ThumbnailImage::Remember(std::string_view fileName, const std::string& path,
                              const DataDirectory::Stamp& stamp) {
    // A file that is not there has no stamp worth comparing later, so nothing is stored for it.
    if (stamp.present) Sources()[SpriteName(fileName)] = Source{path, stamp};
}

}  // namespace tv
