#pragma once
// Any picture (a photo, a drawing) made into a board the player chose the size of: the grid's
// longer side in cells (kMinGrid to kMaxGrid, the other side in proportion) and the number of
// colours (kMinColours to kMaxColours, or every colour the grid shows). The picture file may
// be a PNG or a JPEG of up to kMaxImageSide pixels a side.
//
// Level name: "Image_", the file's name in lower case (folders dropped, at most 40 characters,
// every character other than a letter, a digit or "_" as one "_"), "_", sixteen hex digits of
// a hash of the picture's pixels (FNV-1a, 64 bits, over its width, height and RGBA bytes), then
// "_g" and the grid and "c" and the colours or "all": "My Cat.jpg" at 32 cells and 8 colours is
// "Image_my_cat_jpg_<hash>_g32c8". The same picture at the same grid and colours resumes its
// progress from any folder; another picture, or another grid or colour count, starts afresh.
// Lower case keeps the words that mark a level's kind ("Level", "Story", ...) out of names.
#include <string>
#include <string_view>

#include "library/BoardSource.h"
#include "platform/Bitmap.h"
#include "platform/Result.h"

namespace tv {

class PictureImport {
public:
    static constexpr int kMinGrid = 16;
    static constexpr int kMaxGrid = 128;
    static constexpr int kMinColours = 4;
    static constexpr int kMaxColours = 64;
    static constexpr int kAllColours = 0;
    // What the choice panel starts with, and what --grid or --colors alone leave for the other.
    static constexpr int kDefaultGrid = 32;
    static constexpr int kDefaultColours = 16;
    // A picture file is read whole before decoding; a phone's photo is far smaller.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024 * 1024;

    struct Choice {
        int grid = kDefaultGrid;
        int colours = kDefaultColours;  // kAllColours: every colour the grid shows
        bool operator==(const Choice&) const = default;
    };

    // The board's picture: the grid, then the colours.
    static Bitmap Reduce(const Bitmap& picture, Choice choice);
    static std::string LevelName(std::string_view path, const Bitmap& picture, Choice choice);
    // Decodes a PNG or JPEG file, turned as its EXIF orientation says; a reason in one line
    // when it cannot.
    static Result<Bitmap> ReadPicture(const std::string& path);
    static Result<BoardPicture> FromFile(const std::string& path, Choice choice);

    // "16" .. "128"; "4" .. "64" or "all". The reason says what is allowed.
    static Result<int> ParseGrid(std::string_view text);
    static Result<int> ParseColours(std::string_view text);
    // "32", "8", "all" as the panel and the level name write them.
    static std::string ColoursText(int colours);

    // The launch's picture: with --grid or --colors, the --image file made into a board of that
    // choice; without either, the picture as it is (BoardLaunch::PrepareImage).
    static Status PrepareLaunch();
};

}  // namespace tv
