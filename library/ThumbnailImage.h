#pragma once
// Thumbnails as the menus show them. A capture file is as large as the board area of the
// screen (about 1080 x 1600 pixels on a phone), but it is shown on tiles of 300 to 400
// interface units, so it is scaled down on decoding, with nearest sampling so the cells stay
// crisp, and the texture kept for a tile is at most kMaxSide pixels a side: a 400-unit tile (a
// downloaded level's) on a screen of the reference width, 1080 pixels.
#include <string>
#include <string_view>

#include "engine/render/RenderTypes.h"
#include "platform/Bitmap.h"
#include "platform/DataDirectory.h"
#include "platform/Result.h"

namespace tv {

struct Sprite;

class ThumbnailImage {
public:
    static constexpr int kMaxSide = 400;
    // A capture to be cut is decoded to this side at most (a phone's capture whole), so the
    // board's part of it still has the tile's pixels.
    static constexpr int kCutDecodeSide = 1600;

    // The picture with neither side over maxSide and its aspect kept; every output pixel is
    // the source pixel under its centre. A picture that already fits comes back as it is.
    static Bitmap Downscale(const Bitmap& image, int maxSide = kMaxSide);
    // Reads a file of the data directory whole, decodes it and scales it down. Safe on any
    // thread; failures carry the reason. With the size of the board it was captured from, the
    // picture is cut to where the board lies in it (ThumbnailBounds) before it is scaled, so
    // the tile's pixels are the board's; the file itself stays as it was written.
    static Result<Bitmap> Load(const std::string& path, IntSize board = {});
    // The rectangle of `image` given, as a picture of its own.
    static Bitmap Cut(const Bitmap& image, int x, int y, int w, int h);
    // The sprite of a decoded thumbnail, sampled nearest, registered under the file's name so
    // that showing a newer capture of the same file replaces it.
    static const Sprite* MakeSprite(std::string_view fileName, const Bitmap& image);

    // A reload of the main screen lists the same thumbnails again: the sprite of `fileName` is
    // reused when it was made from the file at `path` exactly as it is now (Remember), and
    // null otherwise. MakeSprite forgets what was remembered, as its pixels may be newer.
    static const Sprite* Unchanged(std::string_view fileName, const std::string& path,
                                   const DataDirectory::Stamp& stamp);
    static void Remember(std::string_view fileName, const std::string& path,
                         const DataDirectory::Stamp& stamp);
    // The name its sprite is registered under.
    static std::string SpriteName(std::string_view fileName);
    // Frees the sprite of `fileName` (a tile far from the screen showed it last).
    static void Forget(std::string_view fileName);
};

}  // namespace tv
