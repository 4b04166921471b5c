#pragma once
// Where a board's picture comes from when the program is asked to open one directly: a shipped
// level by name, or any PNG file. Both give the level name the board's progress is stored under
// and the decoded picture, or a one-line reason the program prints before it exits.
#include <cstddef>
#include <string>
#include <string_view>

#include "common/BoardLimits.h"
#include "platform/Bitmap.h"
#include "platform/Result.h"

namespace tv {

struct BoardPicture {
    std::string levelName;
    Bitmap picture;
};

class BoardSource {
public:
    // Boards beyond this side are refused: they would not fit a phone's memory and frame time.
    static constexpr int kMaxSide = kMaxBoardSide;
    // Files are read whole before decoding; nothing this large is a pixel picture.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024 * 1024;

    // "Image_", the file's name (folders dropped, extension kept, at most 40 characters) with
    // every character other than an ASCII letter, digit or "_" replaced by one "_", then "_" and
    // eight hex digits of a hash of the decoded pixels ("my cat.png" -> "Image_my_cat_png_" and
    // the hash). The same picture opened from anywhere resumes its progress; a different picture
    // under the same file name starts afresh. The name prefixes stored keys and file names, so
    // it stays short and plain ASCII.
    static std::string ImageLevelName(std::string_view path, const Bitmap& picture);

    // A shipped level: <assetRoot>/levels/<name>.png, or <assetRoot>/stories/<name>.png for a
    // story part (a name with "Story" and "Part"). Names are plain identifiers so they can
    // never reach outside those folders.
    static Result<BoardPicture> Level(std::string_view name, const std::string& assetRoot);
    // Any PNG on disk (a regular file: a folder, pipe or device is refused unread); the level
    // name comes from ImageLevelName.
    static Result<BoardPicture> ImageFile(const std::string& path);

private:
    enum class Source { Asset, PlayersFile };
    static Result<Bitmap> ReadPicture(const std::string& path, Source source);
};

}  // namespace tv
