#pragma once
// Reads one level source (header, palette, character grid) and checks it. Every failure names
// the file and line, so a mistake in hand-drawn art is found without guessing.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Result.h"
#include "tools/levelpng/LevelSource.h"

namespace tv {

class LevelParser {
public:
    static constexpr int kMinSide = 12;
    static constexpr int kMaxSide = 48;

    // `path` names the source in messages; its stem becomes the level name.
    static Result<LevelSource> Parse(std::string_view text, std::string_view path);
    static Result<LevelSource> ParseFile(const std::string& path);

private:
    enum class Section { Header, Palette, Grid };
    using Rgba = std::array<std::uint8_t, 4>;

    explicit LevelParser(std::string_view path);
    Status Line(std::string_view line);
    Status HeaderLine(std::string_view line);
    Status PaletteLine(std::string_view line);
    Status GridRow(std::string_view row);
    Result<LevelSource> Finish();
    Status CheckEveryEntryUsed() const;
    Status Fail(int line, const std::string& message) const;
    static std::optional<Rgba> ParseColour(std::string_view text);

    std::string path_;
    int line_ = 0;
    int gridLine_ = 0;
    int blankLine_ = 0;
    Section section_ = Section::Header;
    int titleLine_ = 0;
    int themeLine_ = 0;
    int waitLine_ = 0;
    // By byte value, all 256 of them: a grid row may hold any byte (a stray UTF-8 letter).
    std::array<std::optional<Rgba>, 256> palette_{};
    std::array<int, 256> paletteLine_{};
    std::array<bool, 256> used_{};
    LevelSource level_;
};

}  // namespace tv
