/*
 * Reads a text level, made of header keys, a palette and a character grid, into an RGBA picture.
 * Parse feeds the lines one by one to Line, which hands each to the reader of the current section;
 * the first error ends the parse. Palette entries must come before the grid, since GridRow looks
 * each character up at once and appends its colour. Finish then checks what can only be known at
 * the end: missing parts, too few rows, unused entries and the colour count.
 */
#include "tools/levelpng/LevelParser.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace tv {
namespace {

// Returns a view into the same text, so nothing is copied; a line of only blanks gives an empty
// view.
std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// A space would be lost to trimming and a leading '#' makes the line a comment, so neither could
// ever define a colour.
bool IsPaletteChar(char c) {
    return c > ' ' && c <= '~' && c != '#';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Spaces, control characters and non-ASCII bytes are shown by value. The step through unsigned
// char makes 0xE9 read as 233 even where char is signed.
std::string Shown(char c) {
    if (c > ' ' && c <= '~') return std::string("'") + c + "'";
    std::ostringstream out;
    out << "byte " << static_cast<int>(static_cast<unsigned char>(c));
    return out.str();
}

}  // namespace

LevelParser::LevelParser(std::string_view path) : path_(path) {
    // The level is named after its file: "art/Level7.txt" gives "Level7".
    level_.name = std::filesystem::path(path_).stem().string();
}

Result<LevelSource> LevelParser::Parse(std::string_view text, std::string_view path) {
    LevelParser parser(path);
    // The second test sends one empty line through for an empty text, so line numbers start at 1
    // there too. A newline at the very end does not add a line.
    while (!text.empty() || parser.line_ == 0) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++parser.line_;
        if (Status s = parser.Line(line); !s) return s;
    }
    return parser.Finish();
}

Result<LevelSource> LevelParser::ParseFile(const std::string& path) {
    // Binary mode leaves the line ends as they are; Parse removes a '\r' itself, so files with
    // either ending read alike.
    std::ifstream in(path, std::ios::binary);
    if (!in) return Result<LevelSource>::Fail(path + ": cannot open the file");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

Status LevelParser::Line(std::string_view line) {
    // Tested before trimming and comments, because in the grid every character is a pixel. Once
    // here the section never changes again, so a later "palette:" would be read as a row.
    if (section_ == Section::Grid) return GridRow(line);
    line = Trim(line);
    if (line.empty() || line.front() == '#') return Status::Ok();
    if (line == "palette:") {
        if (section_ == Section::Palette) return Fail(line_, "a second 'palette:' section");
        section_ = Section::Palette;
        return Status::Ok();
    }
    if (line == "grid:") {
        section_ = Section::Grid;
        gridLine_ = line_;
        return Status::Ok();
    }
    return section_ == Section::Header ? HeaderLine(line) : PaletteLine(line);
}

Status LevelParser::HeaderLine(std::string_view line) {
    // Splits at the first colon only, so "title: Tea: Two" keeps "Tea: Two" as its value.
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return Fail(line_, "expected 'key: value'");
    const std::string_view key = Trim(line.substr(0, colon));
    const std::string_view value = Trim(line.substr(colon + 1));
    if (value.empty()) {
        // Appended, not "'" + ...: GCC 12 warns falsely (-Wrestrict) about that form here.
        std::string message = "'";
        message.append(key).append(":' has no value");
        return Fail(line_, message);
    }
    if (key == "title") {
        // The stored line number doubles as the "already seen" flag, which works because lines
        // count from 1. Theme, wait, grid and the first blank row use the same idea.
        if (titleLine_)
            return Fail(line_, "a second title (first on line " + std::to_string(titleLine_) + ")");
        if (!std::all_of(value.begin(), value.end(), [](char c) { return c >= ' ' && c <= '~'; }))
            return Fail(line_, "the title must be printable ASCII");
        titleLine_ = line_;
        level_.title = value;
        return Status::Ok();
    }
    if (key == "theme") {
        if (themeLine_)
            return Fail(line_, "a second theme (first on line " + std::to_string(themeLine_) + ")");
        // The theme names the level's category and is shown as the category's title.
        if (!std::all_of(value.begin(), value.end(),
                         [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }))
            return Fail(line_, "the theme must be one word of letters (A-Z, a-z)");
        themeLine_ = line_;
        level_.theme = value;
        return Status::Ok();
    }
    if (key == "wait") {
        if (waitLine_)
            return Fail(line_, "a second wait (first on line " + std::to_string(waitLine_) + ")");
        // Only the two words: "true", "1" or "on" would be guesses at what the author meant.
        if (value != "yes" && value != "no")
            return Fail(line_, "wait must be 'yes' or 'no', not '" + std::string(value) + "'");
        waitLine_ = line_;
        level_.startAnim = value == "yes";
        return Status::Ok();
    }
    return Fail(line_, "unknown key '" + std::string(key) + "' (expected title, theme or wait)");
}

Status LevelParser::PaletteLine(std::string_view line) {
    const char c = line.front();
    if (!IsPaletteChar(c)) return Fail(line_, Shown(c) + " cannot stand for a colour");
    // The line is already trimmed, so a blank in second place means that a colour token follows,
    // as in "a ff8000".
    if (line.size() < 2 || (line[1] != ' ' && line[1] != '\t'))
        return Fail(line_, "expected one character, a space and a colour");
    // A subscript needs the unsigned value, and GridRow must index in the same way to find the
    // entry.
    const auto index = static_cast<unsigned char>(c);
    if (palette_[index])
        return Fail(
            line_, Shown(c) + " is already defined on line " + std::to_string(paletteLine_[index]));
    const std::string_view token = Trim(line.substr(1));
    const auto colour = ParseColour(token);
    if (!colour)
        return Fail(line_, "bad colour '" + std::string(token) +
                               "' (expected RRGGBB, RRGGBBAA or transparent)");
    palette_[index] = colour;
    paletteLine_[index] = line_;
    return Status::Ok();
}

std::optional<LevelParser::Rgba> LevelParser::ParseColour(std::string_view text) {
    // Alpha is 0 here, so these pixels are left out of the colour count in Finish.
    if (text == "transparent") return Rgba{0, 0, 0, 0};
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts opaque and only an eight-digit colour overwrites it: "ff8000" gives 255, 128,
    // 0, 255, and "ff800040" gives 255, 128, 0, 64.
    Rgba rgba{0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        rgba[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return rgba;
}

Status LevelParser::GridRow(std::string_view row) {
    if (row.empty()) {
        // Blank lines may close the file; one inside the picture would silently shift it.
        if (!blankLine_) blankLine_ = line_;
        return Status::Ok();
    }
    // Reports the first blank line, not the row that revealed it. A blank line between "grid:" and
    // the first row is refused in the same way.
    if (blankLine_) return Fail(blankLine_, "empty row inside the grid");
    const int width = static_cast<int>(row.size());
    // The first row sets the width that later rows must match. Rows are not trimmed, so a trailing
    // space counts as a character.
    if (level_.height == 0) {
        if (width < kMinSide || width > kMaxSide)
            return Fail(line_, "the grid is " + std::to_string(width) +
                                   " pixels wide; each side must be 12 to 48");
        level_.width = width;
    } else if (width != level_.width) {
        return Fail(line_, "row is " + std::to_string(width) + " characters wide, the first row " +
                               std::to_string(level_.width));
    }
    // Tested before the row is added, so row 49 is the one reported. The lower limit has to wait
    // for Finish, when no more rows can come.
    if (level_.height == kMaxSide)
        return Fail(line_, "the grid has more than 48 rows; each side must be 12 to 48");
    for (int x = 0; x < width; ++x) {
        // Without the cast a non-ASCII byte could become a negative subscript where char is
        // signed.
        const auto& colour = palette_[static_cast<unsigned char>(row[x])];
        if (!colour)
            return Fail(line_, "unknown character " + Shown(row[x]) + " in column " +
                                   std::to_string(x + 1));
        used_[static_cast<unsigned char>(row[x])] = true;
        // Four bytes per pixel, row after row. A row that fails halfway leaves its first pixels
        // behind, which does no harm because Parse then returns the error and drops the parser.
        level_.rgba.insert(level_.rgba.end(), colour->begin(), colour->end());
    }
    ++level_.height;
    return Status::Ok();
}

Result<LevelSource> LevelParser::Finish() {
    // Title, theme and grid are required; wait may be left out, and startAnim then keeps its
    // initial value.
    if (!titleLine_) return Fail(1, "missing 'title:'");
    if (!themeLine_) return Fail(1, "missing 'theme:'");
    if (!gridLine_) return Fail(line_, "missing 'grid:'");
    if (level_.height < kMinSide)
        return Fail(gridLine_, "the grid has " + std::to_string(level_.height) +
                                   " rows; each side must be 12 to 48");
    if (Status s = CheckEveryEntryUsed(); !s) return s;
    // Colours are compared by value, so two characters with the same RRGGBBAA count once, while
    // the same RGB with another visible alpha counts again. Pixels of alpha 0 do not count,
    // whatever their RGB.
    std::set<Rgba> distinct;
    for (std::size_t i = 0; i < level_.rgba.size(); i += 4) {
        const Rgba pixel{level_.rgba[i], level_.rgba[i + 1], level_.rgba[i + 2],
                         level_.rgba[i + 3]};
        if (pixel[3] != 0) distinct.insert(pixel);
    }
    if (distinct.empty()) return Fail(gridLine_, "the grid has no visible pixel");
    level_.colors = static_cast<int>(distinct.size());
    // Moves the level out, so a parser serves for one text only; Parse makes a new one each time.
    return std::move(level_);
}

// An entry the grid never uses is almost always a typo in the grid or a forgotten edit.
Status LevelParser::CheckEveryEntryUsed() const {
    int firstLine = 0;
    char first = 0;
    for (std::size_t c = 0; c < palette_.size(); ++c) {
        if (palette_[c] && !used_[c] && (!firstLine || paletteLine_[c] < firstLine)) {
            firstLine = paletteLine_[c];
            first = static_cast<char>(c);
        }
    }
    if (firstLine) return Fail(firstLine, Shown(first) + " is never used in the grid");
    return Status::Ok();
}

// Gives "path:line: message", so a caller need not add the path again.
Status LevelParser::Fail(int line, const std::string& message) const {
    return Status::Fail(path_ + ":" + std::to_string(line) + ": " + message);
}

}  // namespace tv
