#include "layout/BoardSource.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/ImageCodec.h"

namespace tv {

namespace {

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::string_view FileName(std::string_view path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

Result<ImageBytes> ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return Result<ImageBytes>::Fail("cannot open " + path + ": " + std::strerror(errno));
    std::streamoff size = in.tellg();
    if (size < 0) return Result<ImageBytes>::Fail("cannot read " + path);
    if (size > BoardSource::kMaxFileBytes)
        return Result<ImageBytes>::Fail(path + " is too large to be a pixel picture");
    ImageBytes bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size))
        return Result<ImageBytes>::Fail("cannot read " + path);
    return bytes;
}

}  // namespace

std::string BoardSource::ImageLevelName(std::string_view path) {
    std::string name = "Image_";
    for (char c : FileName(path)) {
        // One "_" per character: the trailing bytes of a UTF-8 sequence add nothing.
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;
        name += IsNameChar(c) ? c : '_';
    }
    return name;
}

Result<Bitmap> BoardSource::ReadPicture(const std::string& path) {
    Result<ImageBytes> bytes = ReadWhole(path);
    if (!bytes) return Result<Bitmap>::Fail(bytes.error());
    Result<Bitmap> picture = Decode(*bytes);
    if (!picture) return Result<Bitmap>::Fail(path + " cannot be opened: " + picture.error());
    if (picture->Width() > kMaxSide || picture->Height() > kMaxSide)
        return Result<Bitmap>::Fail(path + " is " + std::to_string(picture->Width()) + " x " +
                                    std::to_string(picture->Height()) +
                                    " pixels; a board can be at most " + std::to_string(kMaxSide) +
                                    " pixels a side");
    return picture;
}

Result<BoardPicture> BoardSource::Level(std::string_view name, const std::string& assetRoot) {
    bool plain = !name.empty();
    for (char c : name) plain = plain && IsNameChar(c);
    if (!plain)
        return Result<BoardPicture>::Fail("no level is named \"" + std::string(name) + "\"");
    std::string path = assetRoot + "/levels/" + std::string(name) + ".png";
    if (!std::ifstream(path))
        return Result<BoardPicture>::Fail("no level is named " + std::string(name) + " (" + path +
                                          " is missing)");
    Result<Bitmap> picture = ReadPicture(path);
    if (!picture) return Result<BoardPicture>::Fail(picture.error());
    return BoardPicture{std::string(name), std::move(*picture)};
}

Result<BoardPicture> BoardSource::ImageFile(const std::string& path) {
    Result<Bitmap> picture = ReadPicture(path);
    if (!picture) return Result<BoardPicture>::Fail(picture.error());
    return BoardPicture{ImageLevelName(path), std::move(*picture)};
}

}  // namespace tv
