/*
 * Makes a named board from a picture file and a choice of grid and colours. FromFile has
 * ReadPicture read, decode and turn the picture, then takes the name from the full picture and the
 * board from its reduced copy. PrepareLaunch does this for the command line, parsing the options
 * first and leaving the board pending with BoardLaunch. Failures come back as message text, to
 * which the callers may add the option's name.
 */
#include "creation/PictureImport.h"

#include <charconv>
#include <cstdint>
#include <span>

#include "creation/ColourReducer.h"
#include "creation/ExifOrientation.h"
#include "creation/PictureGrid.h"
#include "creation/PictureHash.h"
#include "engine/loop/LaunchOptions.h"
#include "library/BoardLaunch.h"
#include "platform/ImageCodec.h"
#include "platform/Printable.h"
#include "platform/RegularFile.h"

namespace tv {

namespace {

constexpr std::size_t kMaxNamePart = 40;

Result<int> ParseIn(std::string_view text, int low, int high, const char* what) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end test refuses "50x". Empty
    // text, a leading space or plus sign, and a number too big for an int are refused as well.
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return Status::Fail(std::string(what) + " must be a whole number from " +
                            std::to_string(low) + " to " + std::to_string(high));
    return value;
}

}  // namespace

Bitmap PictureImport::Reduce(const Bitmap& picture, Choice choice) {
    Bitmap grid = PictureGrid::Downscale(picture, choice.grid);
    if (choice.colours == kAllColours) return grid;
    return ColourReducer::Reduce(grid, choice.colours);
}

// "/a/My Cat.PNG" with grid 50 and all colours gives "Image_my_cat_png_", the hash, then
// "_g50call". Grid and colours are part of the name, so another choice for the same file gets
// another name.
std::string PictureImport::LevelName(std::string_view path, const Bitmap& picture, Choice choice) {
    const size_t slash = path.find_last_of('/');
    const std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::string name = "Image_";
    std::size_t kept = 0;
    for (char c : file) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character. They are skipped before the count
        // below, so the limit is 40 characters, not bytes.
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;  // one "_" a character
        if (kept++ == kMaxNamePart) break;
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        name += plain ? c : '_';
    }
    // The hash covers the picture as passed in, before any reduction, so a difference too small to
    // show on the grid still changes the name.
    return name + "_" + PictureHash::Hex(PictureHash::Of(picture)) + "_g" +
           std::to_string(choice.grid) + "c" + ColoursText(choice.colours);
}

Result<Bitmap> PictureImport::ReadPicture(const std::string& path) {
    const std::string shown = Printable(path);
    Result<std::string> bytes = RegularFile::Read(path, kMaxFileBytes);
    if (!bytes) return Status::Fail("cannot open " + shown + ": " + bytes.error());
    // A view into bytes, which must stay alive and unchanged until both the decoder and the
    // orientation reader are done with it.
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes->data()),
                                             bytes->size());
    Result<Bitmap> picture = Decode(data, DecodeRefusal::ReportedByCaller);
    if (!picture) return Status::Fail(shown + " cannot be opened: " + Printable(picture.error()));
    // A phone's portrait photo is stored on its side with a note to turn it.
    return ExifOrientation::Apply(*picture, ExifOrientation::Of(data));
}

Result<BoardPicture> PictureImport::FromFile(const std::string& path, Choice choice) {
    Result<Bitmap> picture = ReadPicture(path);
    if (!picture) return Status::Fail(picture.error());
    return BoardPicture{LevelName(path, *picture, choice), Reduce(*picture, choice)};
}

Result<int> PictureImport::ParseGrid(std::string_view text) {
    return ParseIn(text, kMinGrid, kMaxGrid, "the grid");
}

Result<int> PictureImport::ParseColours(std::string_view text) {
    // Only this exact spelling counts; "All" goes on to the number check and is refused.
    if (text == "all") return kAllColours;
    Result<int> n = ParseIn(text, kMinColours, kMaxColours, "the colors");
    if (!n) return Status::Fail(n.error() + ", or all");
    return n;
}

// Gives back the text ParseColours accepts, "all" included.
std::string PictureImport::ColoursText(int colours) {
    return colours == kAllColours ? "all" : std::to_string(colours);
}

Status PictureImport::PrepareLaunch() {
    const std::optional<std::string> grid = LaunchOptions::Get("grid");
    const std::optional<std::string> colours = LaunchOptions::Get("colors");
    // With neither option, the launch is left wholly to BoardLaunch, even when --image is given.
    if (!grid && !colours) return BoardLaunch::PrepareImage();
    const std::optional<std::string> image = LaunchOptions::Get("image");
    if (!image) return Status::Fail("--grid and --colors choose how --image makes its board");
    if (LaunchOptions::Has("level"))
        return Status::Fail("--level and --image open a board each; give one");
    // An option that was not given leaves its default in place, so --grid alone keeps the default
    // colours.
    Choice choice;
    if (grid) {
        Result<int> n = ParseGrid(*grid);
        if (!n) return Status::Fail("--grid: " + n.error());
        choice.grid = *n;
    }
    if (colours) {
        Result<int> n = ParseColours(*colours);
        if (!n) return Status::Fail("--colors: " + n.error());
        choice.colours = *n;
    }
    Result<BoardPicture> board = FromFile(*image, choice);
    if (!board) return Status::Fail(board.error());
    // Reached only once every option has parsed and the board is made, so a failure above sets
    // nothing pending.
    BoardLaunch::SetPending(std::move(*board));
    return Status::Ok();
}

}  // namespace tv
