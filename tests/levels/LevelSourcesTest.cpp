// The shipped level art and the generator that turns it into the game's PNG pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "levels/GeneratedPicture.h"
#include "platform/Bitmap.h"
#include "platform/ImageCodec.h"
#include "support/ProgramRun.h"

// The generator's own parser and index (compiled into the tests, see tests/CMakeLists.txt), so
// the tests check the sources with the rules the build applies.
#include "tools/levelpng/LevelIndex.h"
#include "tools/levelpng/LevelParser.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

// Sources are read from the source tree, pictures and index from the build's asset folder. The
// tool is found relative to that asset folder, so moving either one in the build means changing
// the path here.
const fs::path kSourceDir = fs::path(TILVANE_SOURCE_DIR) / "assets" / "levels";
const fs::path kGeneratedDir = fs::path(TILVANE_ASSET_DIR) / "levels";
const fs::path kTool = fs::path(TILVANE_ASSET_DIR) / ".." / "tools" / "levelpng" / "levelpng";

// Skips the five letters of "Level", so "Level12" gives 12. A name without digits after them makes
// std::stoi throw.
int LevelNumber(const std::string& name) {
    return std::stoi(name.substr(5));
}

// Every shipped source, parsed, in level-number order.
std::vector<LevelSource> ShippedLevels() {
    std::vector<LevelSource> levels;
    for (const auto& entry : fs::directory_iterator(kSourceDir)) {
        const std::string file = entry.path().filename().string();
        if (!file.starts_with("Level") || entry.path().extension() != ".txt") continue;
        auto level = LevelParser::ParseFile(entry.path().string());
        // A source that does not parse is reported and left out, so that the others are still
        // read. The gap it leaves then also shows in the numbering check.
        if (!level) {
            ADD_FAILURE() << level.error();
            continue;
        }
        levels.push_back(std::move(level).value());
    }
    // Directory order is unspecified, and sorting by text would put Level10 before Level2, so the
    // numbers are compared.
    std::sort(levels.begin(), levels.end(), [](const LevelSource& a, const LevelSource& b) {
        return LevelNumber(a.name) < LevelNumber(b.name);
    });
    return levels;
}

// Rows lie one after another with four bytes a pixel, alpha last. At width 12 the pixel (1, 0) has
// its alpha at index (0 * 12 + 1) * 4 + 3 = 7. The caller keeps x and y inside the picture.
bool Transparent(const LevelSource& level, int x, int y) {
    return level.rgba[(static_cast<std::size_t>(y) * level.width + x) * 4 + 3] == 0;
}

// A hole is a transparent pixel that cannot reach the picture's edge through transparent
// pixels: the board shows it as a gap inside the picture rather than around it.
bool HasInteriorHole(const LevelSource& level) {
    const int w = level.width, h = level.height;
    // Marks the transparent pixels reached from the edge. It holds char because a vector of bool
    // could not hand out the char reference taken below.
    std::vector<char> outside(static_cast<std::size_t>(w) * h, 0);
    std::vector<std::pair<int, int>> stack;
    // The fill starts from the whole border. Corners are pushed twice and opaque border pixels are
    // pushed too; both are dropped when they are popped.
    for (int x = 0; x < w; ++x) stack.insert(stack.end(), {{x, 0}, {x, h - 1}});
    for (int y = 0; y < h; ++y) stack.insert(stack.end(), {{0, y}, {w - 1, y}});
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        // Neighbours are pushed without a check, so coordinates may be -1 or equal to the size.
        // This test must stay ahead of the indexing below.
        if (x < 0 || y < 0 || x >= w || y >= h) continue;
        char& seen = outside[static_cast<std::size_t>(y) * w + x];
        if (seen || !Transparent(level, x, y)) continue;
        seen = 1;
        // Only the four direct neighbours are followed. A transparent pixel that touches the
        // outside merely at a corner therefore counts as a hole.
        stack.insert(stack.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    // Whatever is transparent and was not reached from the edge is enclosed, and one such pixel is
    // enough.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (Transparent(level, x, y) && !outside[static_cast<std::size_t>(y) * w + x])
                return true;
    return false;
}

// All four bytes must be 255, so white with a lower alpha does not count.
bool UsesPureWhite(const LevelSource& level) {
    for (std::size_t i = 0; i < level.rgba.size(); i += 4)
        if (level.rgba[i] == 255 && level.rgba[i + 1] == 255 && level.rgba[i + 2] == 255 &&
            level.rgba[i + 3] == 255)
            return true;
    return false;
}

// Each level is checked for its number and title, while variety is gathered over the whole set:
// one hole, one wide and one tall picture are enough.
TEST(LevelSources, ShippedSetIsCompleteAndVaried) {
    const std::vector<LevelSource> levels = ShippedLevels();
    ASSERT_GE(levels.size(), 30u);

    std::set<std::string> themes;
    bool hole = false, wide = false, tall = false;
    int whiteLevels = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelSource& level = levels[i];
        // Numbered without gaps: the library lays out Level1..LevelN.
        EXPECT_EQ(level.name, "Level" + std::to_string(i + 1));
        EXPECT_FALSE(level.title.empty()) << level.name;
        themes.insert(level.theme);
        hole |= HasInteriorHole(level);
        wide |= level.width > level.height;
        tall |= level.height > level.width;
        // A pure white cell starts out filled, so white is kept for a few deliberate places.
        whiteLevels += UsesPureWhite(level);
    }
    EXPECT_GE(themes.size(), 5u);
    EXPECT_TRUE(hole) << "no level has a transparent hole inside the picture";
    EXPECT_TRUE(wide) << "no level is wider than tall";
    EXPECT_TRUE(tall) << "no level is taller than wide";
    EXPECT_LE(whiteLevels, 3);
}

// Pairs sources and index entries by position, which works because both are in level-number order.
// A stale or reordered build fails on the names first.
TEST(LevelSources, GeneratedPicturesAndIndexMatchTheSources) {
    const std::vector<LevelSource> levels = ShippedLevels();
    std::ifstream in(kGeneratedDir / "levels.json");
    ASSERT_TRUE(in) << "levels.json was not generated in " << kGeneratedDir;
    const nlohmann::json index = nlohmann::json::parse(in);
    // Must be an assertion: the loop indexes the JSON by the number of sources, and reading past
    // the end of a const array is undefined.
    ASSERT_EQ(index.size(), levels.size());

    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelSource& level = levels[i];
        const nlohmann::json& entry = index[i];
        EXPECT_EQ(entry["name"], level.name);
        EXPECT_EQ(entry["title"], level.title);
        EXPECT_EQ(entry["theme"], level.theme);
        EXPECT_EQ(entry["width"], level.width);
        EXPECT_EQ(entry["height"], level.height);
        EXPECT_EQ(entry["colors"], level.colors);
        EXPECT_EQ(entry["startAnim"], level.startAnim) << level.name;

        const auto picture = test::LoadGeneratedPicture(kGeneratedDir / (level.name + ".png"));
        ASSERT_TRUE(picture) << level.name << ": " << picture.error();
        EXPECT_EQ(picture->Width(), level.width) << level.name;
        EXPECT_EQ(picture->Height(), level.height) << level.name;
        // Compares every byte, alpha included, so the PNG has to keep exact values even under
        // fully transparent pixels. The comparison sits inside EXPECT_TRUE, so a failure names the
        // picture and does not print its bytes.
        EXPECT_TRUE(picture->Bytes() == level.rgba) << level.name << ".png differs from its source";
    }
}

TEST(LevelParser, ReadsColoursAndAlphaExactly) {
    // Same red at two alphas is two colours; comments, blank lines and CRLF are accepted.
    std::string text =
        "# a fixture\r\ntitle: Tiny\r\ntheme: test\r\n\r\npalette:\r\n"
        ". transparent\r\nr ff0000\r\nh FF000080\r\ngrid:\r\n";
    // Only the first row has the second colour, in column 2, so a picture read upside down or
    // mirrored would fail the pixel checks. Each row is 12 characters, the narrowest width the
    // parser accepts.
    for (int y = 0; y < 12; ++y)
        text += (y == 0 ? "rh.........." : "r...........") + std::string("\r\n");
    text += "\r\n";

    // The level's name comes from the path, without its folder and extension.
    const auto level = LevelParser::Parse(text, "dir/Level5.txt");
    ASSERT_TRUE(level) << level.error();
    EXPECT_EQ(level->name, "Level5");
    EXPECT_EQ(level->title, "Tiny");
    EXPECT_EQ(level->width, 12);
    EXPECT_EQ(level->height, 12);
    // The transparent entry is not counted; the two reds are, since they differ in alpha.
    EXPECT_EQ(level->colors, 2);
    // Copies one pixel's four bytes as ints. For (1, 0) they start at index 4, and for (0, 11) at
    // 11 * 12 * 4 = 528.
    const auto px = [&](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * 12 + x) * 4;
        return std::vector<int>(level->rgba.begin() + i, level->rgba.begin() + i + 4);
    };
    EXPECT_EQ(px(0, 0), (std::vector<int>{255, 0, 0, 255}));  // top row comes first
    // The hexadecimal alpha 80 is 128.
    EXPECT_EQ(px(1, 0), (std::vector<int>{255, 0, 0, 128}));
    EXPECT_EQ(px(2, 0), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(px(0, 11), (std::vector<int>{255, 0, 0, 255}));
}

// A valid 12 x 12 source (grid rows on lines 7 to 18), with line `line` (1-based) replaced by
// `edit` when given.
std::string Source(int line = 0, const std::string& edit = "") {
    std::vector<std::string> lines = {
        "title: Box", "theme: test", "palette:", ". transparent", "k 202020", "grid:"};
    for (int y = 0; y < 12; ++y) lines.push_back("kkkkkk......");
    if (line > 0) lines[line - 1] = edit;
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    return text;
}

TEST(LevelParser, RejectsBrokenSourcesNamingTheLine) {
    struct Case {
        std::string text;
        std::string where;    // "file:line:" prefix of the message
        std::string message;  // a fragment of the reason
    };
    const std::vector<Case> cases = {
        {Source(9, "kkkkkk....."), "Bad.txt:9:", "11 characters wide"},
        {Source(10, "kkkkkq......"), "Bad.txt:10:", "unknown character 'q' in column 6"},
        {Source(10, "kkkk\xC3\xA9......"), "Bad.txt:10:", "unknown character byte 195 in column 5"},
        {Source(7, "kkkkkkkkkkk"), "Bad.txt:7:", "11 pixels wide"},
        {Source(7, std::string(49, 'k')), "Bad.txt:7:", "49 pixels wide"},
        {Source(5, "k 2020"), "Bad.txt:5:", "bad colour '2020'"},
        {Source(5, "k 20202g"), "Bad.txt:5:", "bad colour"},
        {Source(5, ". 202020"), "Bad.txt:5:", "already defined on line 4"},
        {Source(2, "title: Again"), "Bad.txt:2:", "second title"},
        {Source(2, "theme: Big Things"), "Bad.txt:2:", "one word of letters"},
        {Source(2, "theme: sea-side"), "Bad.txt:2:", "one word of letters"},
        {Source(2, "colour: red"), "Bad.txt:2:", "unknown key"},
        {Source(1, "title:"), "Bad.txt:1:", "'title:' has no value"},
        {Source(12, ""), "Bad.txt:12:", "empty row inside the grid"},
        {Source(5, "k transparent"), "Bad.txt:6:", "no visible pixel"},
        {Source(6, "u 3050a0\ngrid:"), "Bad.txt:6:", "'u' is never used"},
        {"title: Box\ntheme: test\npalette:\nk 202020\ngrid:\n" + std::string(11, '\n'),
         "Bad.txt:5:", "0 rows"},
        {"title: Box\npalette:\nk 202020\n", "Bad.txt:1:", "missing 'theme:'"},
        {Source(2, "theme: test\nwait: maybe"), "Bad.txt:3:", "wait must be 'yes' or 'no'"},
        {Source(2, "theme: test\nwait: Yes"), "Bad.txt:3:", "not 'Yes'"},
        {Source(2, "theme: test\nwait: true"), "Bad.txt:3:", "not 'true'"},
        {Source(2, "theme: test\nwait:"), "Bad.txt:3:", "'wait:' has no value"},
        {Source(2, "theme: test\nwait: yes\nwait: no"),
         "Bad.txt:4:", "a second wait (first on line 3)"},
    };
    for (const Case& c : cases) {
        const auto level = LevelParser::Parse(c.text, "Bad.txt");
        // Has to stop the test, because the error text read below exists only for a failed parse.
        ASSERT_FALSE(level) << "accepted:\n" << c.text;
        EXPECT_TRUE(level.error().starts_with(c.where)) << level.error();
        EXPECT_NE(level.error().find(c.message), std::string::npos) << level.error();
    }

    // Row 49 sits on line 55.
    std::string tall = Source();
    for (int y = 0; y < 37; ++y) tall += "kkkkkk......\n";
    const auto tooTall = LevelParser::Parse(tall, "Bad.txt");
    ASSERT_FALSE(tooTall);
    EXPECT_TRUE(tooTall.error().starts_with("Bad.txt:55: the grid has more than 48 rows"))
        << tooTall.error();
}

TEST(LevelParser, ReadsTheWaitFlag) {
    struct Case {
        std::string header;  // what stands on line 2 after the theme
        bool startAnim;
    };
    // Without the key the flag is false. Spaces around the key and its value are ignored, and the
    // key may stand before the theme.
    const std::vector<Case> cases = {
        {"theme: test", false},           {"theme: test\nwait: yes", true},
        {"theme: test\nwait: no", false}, {"theme: test\n  wait:   yes  ", true},
        {"wait: yes\ntheme: test", true},
    };
    for (const Case& c : cases) {
        // A header of two lines moves the palette and grid down by one, which does no harm since
        // no line number is checked here.
        const auto level = LevelParser::Parse(Source(2, c.header), "Level3.txt");
        ASSERT_TRUE(level) << c.header << ": " << level.error();
        EXPECT_EQ(level->startAnim, c.startAnim) << c.header;
    }
}

// Fills only what the index lists and leaves the pixels empty. Width and height differ, so a
// mix-up of the two would show in the height checked below.
LevelSource IndexedLevel(const std::string& name, bool startAnim) {
    LevelSource level;
    level.name = name;
    level.title = name + " title";
    level.theme = "test";
    level.width = 12;
    level.height = 13;
    level.colors = 4;
    level.startAnim = startAnim;
    return level;
}

// The levels are added as 10, 2, 3, so neither the order of adding nor text order, which puts
// Level10 first, gives the expected list.
TEST(LevelIndex, ListsByNumberAndCarriesTheWaitFlag) {
    LevelIndex index;
    ASSERT_TRUE(index.Add(IndexedLevel("Level10", false)));
    ASSERT_TRUE(index.Add(IndexedLevel("Level2", true)));
    ASSERT_TRUE(index.Add(IndexedLevel("Level3", false)));
    // The repeated Level2 carries the opposite flag. The list below still expects true for it,
    // which shows that a refused entry does not overwrite the first.
    const Status again = index.Add(IndexedLevel("Level2", false));
    EXPECT_FALSE(again);
    EXPECT_NE(again.error().find("listed twice"), std::string::npos) << again.error();

    const nlohmann::json json = nlohmann::json::parse(index.ToJson());
    ASSERT_EQ(json.size(), 3u);
    const std::vector<std::pair<std::string, bool>> expected = {
        {"Level2", true}, {"Level3", false}, {"Level10", false}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(json[i]["name"], expected[i].first);
        // A JSON boolean, not 0/1 or "yes": the game reads it as one.
        ASSERT_TRUE(json[i]["startAnim"].is_boolean()) << json[i].dump();
        EXPECT_EQ(json[i]["startAnim"].get<bool>(), expected[i].second) << json[i].dump();
    }
    EXPECT_EQ(json[0]["title"], "Level2 title");
    EXPECT_EQ(json[0]["height"], 13);
}

// Runs the built tool on one valid and one broken source and looks at the exit code, the message
// and the output folder.
TEST(LevelPngTool, FailsNamingFileAndLineAndWritesNothing) {
    ASSERT_TRUE(fs::exists(kTool)) << "the generator was not built at " << kTool;
    test::ScratchDir scratch;
    const fs::path dir = scratch.Path();
    // The temporary streams close at the end of their statements, so both files are complete on
    // disk before the tool starts.
    std::ofstream(dir / "Level1.txt") << Source();
    std::ofstream(dir / "Level2.txt") << Source(8, "kkkkkkk......");

    const fs::path out = dir / "out";
    // The valid source is passed first, so a tool that wrote each picture as soon as it was parsed
    // would leave Level1.png behind and fail the check below.
    const test::Outcome run = test::Run(
        scratch, kTool.string(),
        {"--out", out.string(), (dir / "Level1.txt").string(), (dir / "Level2.txt").string()});
    EXPECT_NE(run.code, 0);
    EXPECT_NE(run.err.find("Level2.txt:8: row is 13 characters wide"), std::string::npos)
        << run.err;
    // The valid source is not written either: a failed build keeps the last good set whole.
    EXPECT_FALSE(fs::exists(out / "Level1.png"));
    EXPECT_FALSE(fs::exists(out / "levels.json"));
}

}  // namespace
}  // namespace tv
