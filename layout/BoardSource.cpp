/*
 * Turns a level name or a picture file's path into a BoardPicture, a name paired with a decoded
 * bitmap. Level and ImageFile differ in where the path and the name come from, then share
 * ReadPicture, which reads, decodes and checks the size. A failure at any step comes back as a
 * message in the Result, with paths, names and decoder reasons passed through Printable first.
 */
#include "layout/BoardSource.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <system_error>

#include "platform/ImageCodec.h"
#include "platform/Printable.h"
#include "platform/RegularFile.h"

namespace tv {

namespace {

// A decoder's reason is short; this only keeps a strange one from running on.
constexpr std::size_t kMaxReasonChars = 160;

// ASCII only, whatever the locale; bytes of a multi-byte UTF-8 character fail the test.
bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::string_view FileName(std::string_view path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

// "/tmp/my cat.png" becomes "Image_my_cat_png": the folder is dropped and the dot is replaced too.
// Different files can therefore share a name, as "a-b.png" and "a b.png" do.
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
    const std::string shown = Printable(path);
    Result<std::string> bytes = RegularFile::Read(path, kMaxFileBytes);
    if (!bytes) return Result<Bitmap>::Fail("cannot open " + shown + ": " + bytes.error());
    // The refusal is this function's to report, in the one line the program prints.
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes->data()),
                                             bytes->size());
    // data only points into bytes, so bytes has to stay alive and unchanged until Decode returns.
    Result<Bitmap> picture = Decode(data, DecodeRefusal::ReportedByCaller);
    if (!picture)
        return Result<Bitmap>::Fail(
            shown + " cannot be opened: " + Printable(picture.error(), kMaxReasonChars));
    // The byte limit given to Read bounds the file, not the picture, since a small compressed file
    // can hold a large one; hence this second check on the decoded sides. A side of exactly
    // kMaxSide passes.
    if (picture->Width() > kMaxSide || picture->Height() > kMaxSide)
        return Result<Bitmap>::Fail(shown + " is " + std::to_string(picture->Width()) + " x " +
                                    std::to_string(picture->Height()) +
                                    " pixels; a board can be at most " + std::to_string(kMaxSide) +
                                    " pixels a side");
    return picture;
}

Result<BoardPicture> BoardSource::Level(std::string_view name, const std::string& assetRoot) {
    // The name becomes part of a path, so it is checked first. With no dot or slash allowed,
    // "../x" is refused and the path stays directly inside the levels folder.
    bool plain = !name.empty();
    for (char c : name) plain = plain && IsNameChar(c);
    if (!plain) return Result<BoardPicture>::Fail("no level is named \"" + Printable(name) + "\"");
    std::string path = assetRoot + "/levels/" + std::string(name) + ".png";
    std::error_code error;
    // The error_code overload does not throw; a lookup that fails returns false and is reported as
    // a missing level.
    if (!std::filesystem::exists(path, error))
        return Result<BoardPicture>::Fail("no level is named " + Printable(name) + " (" +
                                          Printable(path) + " is missing)");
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
