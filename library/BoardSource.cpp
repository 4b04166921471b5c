#include "library/BoardSource.h"

#include <cstdint>
#include <span>

#include "common/LevelKind.h"
#include "engine/assets/AssetFiles.h"
#include "platform/ImageCodec.h"
#include "platform/Printable.h"
#include "platform/RegularFile.h"

namespace tv {

namespace {

// Long enough to tell pictures apart by name, short enough for stored keys and file names.
constexpr std::size_t kMaxNamePart = 40;
// A decoder's reason is short; this only keeps a strange one from running on.
constexpr std::size_t kMaxReasonChars = 160;

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::string_view FileName(std::string_view path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// FNV-1a, 32 bits, over the width and height (four bytes each, least significant first) and
// then the RGBA bytes. Stored progress is found by this value, so it must never change.
std::uint32_t PictureHash(const Bitmap& picture) {
    std::uint32_t hash = 2166136261u;
    auto add = [&hash](std::uint8_t byte) {
        hash ^= byte;
        hash *= 16777619u;
    };
    for (int side : {picture.Width(), picture.Height()})
        for (int shift = 0; shift < 32; shift += 8)
            add(static_cast<std::uint8_t>(static_cast<std::uint32_t>(side) >> shift));
    for (std::uint8_t byte : picture.Bytes()) add(byte);
    return hash;
}

std::string Hex8(std::uint32_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(8, '0');
    for (int i = 7; i >= 0; --i, value >>= 4) out[size_t(i)] = kDigits[value & 0xF];
    return out;
}

}  // namespace

std::string BoardSource::ImageLevelName(std::string_view path, const Bitmap& picture) {
    std::string name = "Image_";
    std::size_t kept = 0;
    for (char c : FileName(path)) {
        // One "_" per character: the trailing bytes of a UTF-8 sequence add nothing.
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;
        if (kept++ == kMaxNamePart) break;
        name += IsNameChar(c) ? c : '_';
    }
    return name + "_" + Hex8(PictureHash(picture));
}

Result<Bitmap> BoardSource::ReadPicture(const std::string& path, Source source) {
    const std::string shown = Printable(path);
    // A shipped level is an asset (read as a phone's package holds it); any other picture is a
    // file the player named.
    Result<std::string> bytes = source == Source::Asset ? AssetFiles::ReadText(path, kMaxFileBytes)
                                                        : RegularFile::Read(path, kMaxFileBytes);
    if (!bytes) return Result<Bitmap>::Fail("cannot open " + shown + ": " + bytes.error());
    // The refusal is this function's to report, in the one line the program prints.
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes->data()),
                                             bytes->size());
    Result<Bitmap> picture = Decode(data, DecodeRefusal::ReportedByCaller);
    if (!picture)
        return Result<Bitmap>::Fail(
            shown + " cannot be opened: " + Printable(picture.error(), kMaxReasonChars));
    if (picture->Width() > kMaxSide || picture->Height() > kMaxSide)
        return Result<Bitmap>::Fail(shown + " is " + std::to_string(picture->Width()) + " x " +
                                    std::to_string(picture->Height()) +
                                    " pixels; a board can be at most " + std::to_string(kMaxSide) +
                                    " pixels a side");
    return picture;
}

Result<BoardPicture> BoardSource::Level(std::string_view name, const std::string& assetRoot) {
    bool plain = !name.empty();
    for (char c : name) plain = plain && IsNameChar(c);
    if (!plain) return Result<BoardPicture>::Fail("no level is named \"" + Printable(name) + "\"");
    // A story's parts are built next to their stories, every other level with the levels.
    const LevelKind kind(name);
    const char* folder = kind.IsStory() && kind.IsStoryPart() ? "stories/" : "levels/";
    std::string path = AssetFiles::Join(assetRoot, folder + std::string(name) + ".png");
    if (!AssetFiles::Exists(path))
        return Result<BoardPicture>::Fail("no level is named " + Printable(name) + " (" +
                                          Printable(path) + " is missing)");
    Result<Bitmap> picture = ReadPicture(path, Source::Asset);
    if (!picture) return Result<BoardPicture>::Fail(picture.error());
    return BoardPicture{std::string(name), std::move(*picture)};
}

Result<BoardPicture> BoardSource::ImageFile(const std::string& path) {
    Result<Bitmap> picture = ReadPicture(path, Source::PlayersFile);
    if (!picture) return Result<BoardPicture>::Fail(picture.error());
    std::string levelName = ImageLevelName(path, *picture);
    return BoardPicture{std::move(levelName), std::move(*picture)};
}

}  // namespace tv
