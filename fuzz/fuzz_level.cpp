// libFuzzer target: arbitrary text into the level source parser. An accepted level must be what
// the generator can write and the game can open (sides 12 to 48, one RGBA pixel per cell, a
// colour count that matches the pixels, a printable title, a one-word theme); a refused one
// must say where. The same text with CRLF line ends must give the same outcome.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "tools/levelpng/LevelParser.h"

namespace {

using tv::LevelParser;
using tv::LevelSource;
using tv::Result;

constexpr std::string_view kPath = "fuzz/Level0.txt";

void CheckLevel(const LevelSource& level) {
    FUZZ_REQUIRE(level.name == "Level0");
    FUZZ_REQUIRE(level.width >= LevelParser::kMinSide && level.width <= LevelParser::kMaxSide);
    FUZZ_REQUIRE(level.height >= LevelParser::kMinSide && level.height <= LevelParser::kMaxSide);
    FUZZ_REQUIRE(level.rgba.size() == static_cast<std::size_t>(level.width) * level.height * 4);
    FUZZ_REQUIRE(!level.title.empty() && !level.theme.empty());
    for (char c : level.title) FUZZ_REQUIRE(c >= ' ' && c <= '~');
    for (char c : level.theme) FUZZ_REQUIRE((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
    std::set<std::array<std::uint8_t, 4>> visible;
    for (std::size_t i = 0; i < level.rgba.size(); i += 4)
        if (level.rgba[i + 3] != 0)
            visible.insert(
                {level.rgba[i], level.rgba[i + 1], level.rgba[i + 2], level.rgba[i + 3]});
    FUZZ_REQUIRE(level.colors >= 1 && level.colors == static_cast<int>(visible.size()));
}

bool Same(const Result<LevelSource>& a, const Result<LevelSource>& b) {
    if (a.ok() != b.ok()) return false;
    if (!a.ok()) return a.error() == b.error();
    return a->title == b->title && a->theme == b->theme && a->width == b->width &&
           a->height == b->height && a->rgba == b->rgba && a->colors == b->colors &&
           a->startAnim == b->startAnim;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Result<LevelSource> level = LevelParser::Parse(text, kPath);
    if (level.ok()) {
        CheckLevel(level.value());
    } else {
        // "fuzz/Level0.txt:LINE: reason"
        const std::string& e = level.error();
        const std::size_t at = kPath.size() + 1;
        FUZZ_REQUIRE(e.starts_with(std::string(kPath) + ":") && e.size() > at && e[at] >= '1' &&
                     e[at] <= '9' && e.find(": ", at) != std::string::npos);
    }

    // One '\r' before each '\n' is dropped; text that already has a '\r' would keep the second.
    if (text.find('\r') == std::string_view::npos) {
        std::string crlf;
        crlf.reserve(size + size / 8);
        for (char c : text) {
            if (c == '\n') crlf += '\r';
            crlf += c;
        }
        FUZZ_REQUIRE(Same(level, LevelParser::Parse(crlf, kPath)));
    }
    return 0;
}
