// The bundled bucket's downloadable levels: their drawn sources, the catalogue the game fetches
// first, and the generator's checks on both.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "levels/GeneratedPicture.h"
#include "support/ProgramRun.h"
#include "tools/bucketgen/BucketCatalogue.h"
#include "tools/bucketgen/PictureFolder.h"
#include "tools/levelpng/LevelParser.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

// Holds the bucket's level sources, its catalogue JSON and its PNG pictures against one another,
// with the parsed sources as the reference. BucketLevels reads them from the source tree in number
// order, and the first two tests match that list by index against expected names and catalogue
// entries, so its order matters. Catalogue and pictures come from the asset folder, so output that
// lags behind a changed source shows up as a mismatch. The other tests use made-up levels to check
// what the catalogue, the generator program and the picture folder refuse, and what they leave on
// disk.
const fs::path kSourceDir = fs::path(TILVANE_SOURCE_DIR) / "assets" / "bucket" / "levels";
const fs::path kBucket = fs::path(TILVANE_ASSET_DIR) / "bucket";
const fs::path kTool = fs::path(TILVANE_ASSET_DIR) / ".." / "tools" / "bucketgen" / "bucketgen";

// Every source, parsed, in level-number order.
std::vector<LevelSource> BucketLevels() {
    std::vector<LevelSource> levels;
    for (const auto& entry : fs::directory_iterator(kSourceDir)) {
        auto level = LevelParser::ParseFile(entry.path().string());
        // A source that does not parse fails the test but is skipped, so the others are still
        // checked. The list is then one shorter, and index comparisons after the gap fail too.
        if (!level) {
            ADD_FAILURE() << level.error();
            continue;
        }
        levels.push_back(std::move(level).value());
    }
    // Directory order is unspecified, and sorting by text would put ServerLevel10 before
    // ServerLevel2, so the number decides.
    std::sort(levels.begin(), levels.end(), [](const LevelSource& a, const LevelSource& b) {
        return BucketCatalogue::NumberOf(a.name) < BucketCatalogue::NumberOf(b.name);
    });
    return levels;
}

// The game turns a catalogue name into a file name only when it is letters, digits and "_".
bool SafeName(const std::string& name) {
    // all_of is true for an empty range, so the empty name needs its own test.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

TEST(BucketLevels, SourcesAreAVariedSetOfServerLevels) {
    const std::vector<LevelSource> levels = BucketLevels();
    ASSERT_GE(levels.size(), 20u);
    std::map<std::string, int> perCategory;
    BucketCatalogue catalogue;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelSource& level = levels[i];
        // Index 0 must be ServerLevel1. With 1, 2 and 4 present, index 2 expects ServerLevel3 and
        // fails, as does each level after it.
        EXPECT_EQ(level.name, "ServerLevel" + std::to_string(i + 1)) << "numbered without gaps";
        // One catalogue takes all the levels, so a repeated name is refused here as well.
        EXPECT_TRUE(catalogue.Add(level)) << level.name;
        // The catalogue accepts a level without a title, so this has to be checked separately.
        EXPECT_FALSE(level.title.empty()) << level.name;
        ++perCategory[level.theme];
    }
    EXPECT_GE(perCategory.size(), 3u);
    for (const auto& [category, count] : perCategory)
        EXPECT_GE(count, 3) << category << ": a category tile with one or two levels looks empty";
}

TEST(BucketLevels, CatalogueListsEveryLevelWithItsPicture) {
    const std::vector<LevelSource> levels = BucketLevels();
    std::ifstream in(kBucket / "_LevelsData.json");
    ASSERT_TRUE(in) << "no catalogue in " << kBucket;
    const nlohmann::json root = nlohmann::json::parse(in);
    ASSERT_TRUE(root.is_object());
    // On a const json, operator[] with a missing key is undefined, so contains must come first.
    ASSERT_TRUE(root.contains("levelsData") && root["levelsData"].is_array());
    const nlohmann::json& list = root["levelsData"];
    // Equal sizes make it valid to use one index for both lists below.
    ASSERT_EQ(list.size(), levels.size());

    for (std::size_t i = 0; i < levels.size(); ++i) {
        const nlohmann::json& entry = list[i];
        ASSERT_TRUE(entry["Level"].is_string() && entry["Category"].is_string()) << entry.dump();
        const std::string name = entry["Level"];
        EXPECT_EQ(name, levels[i].name) << "catalogue order is level order";
        EXPECT_EQ(entry["Category"], levels[i].theme);
        EXPECT_EQ(entry["Title"], levels[i].title) << "the tile shows the level's own title";
        EXPECT_TRUE(SafeName(name)) << name;
        // "Server" marks a downloaded level; "Level" is what gets it a thumbnail when left.
        EXPECT_NE(name.find("Server"), std::string::npos) << name;
        EXPECT_NE(name.find("Level"), std::string::npos) << name;

        const auto picture = test::LoadGeneratedPicture(kBucket / "Levels" / (name + ".png"));
        ASSERT_TRUE(picture) << name << ": " << picture.error();
        // Compared inside EXPECT_TRUE so that a mismatch does not print both pixel arrays.
        EXPECT_TRUE(picture->Bytes() == levels[i].rgba) << name << ".png differs from its source";
    }
    // The loop above found a picture for each listed level, so a higher count here means a file
    // that no entry names.
    std::size_t pictures = 0;
    for ([[maybe_unused]] const auto& file : fs::directory_iterator(kBucket / "Levels")) ++pictures;
    EXPECT_EQ(pictures, levels.size()) << "a picture in Levels/ that the catalogue does not list";
}

// Title and rgba stay empty; a test that writes pictures fills the pixels itself.
LevelSource Sized(const std::string& name, int width, int height) {
    LevelSource level;
    level.name = name;
    level.theme = "Garden";
    level.width = width;
    level.height = height;
    return level;
}

TEST(BucketCatalogue, RefusesWhatTheGameCouldNotList) {
    struct Case {
        LevelSource level;
        std::string reason;
    };
    // Each case breaks one rule: the bad names have a valid size, and the bad sizes, 15 and 33,
    // lie just outside the limits.
    const std::vector<Case> cases = {
        {Sized("Level3", 16, 16), "ServerLevel<number>"},
        {Sized("Server3", 16, 16), "ServerLevel<number>"},  // would never get a thumbnail
        {Sized("ServerLevel03", 16, 16), "ServerLevel<number>"},
        {Sized("ServerLevel3_b", 16, 16), "ServerLevel<number>"},
        {Sized("ServerLevel3", 15, 16), "16 to 32 a side"},
        {Sized("ServerLevel3", 16, 33), "16 to 32 a side"},
    };
    for (const Case& c : cases) {
        BucketCatalogue catalogue;
        const Status added = catalogue.Add(c.level);
        ASSERT_FALSE(added) << c.level.name;
        EXPECT_NE(added.error().find(c.reason), std::string::npos) << added.error();
    }
    // Added as 10 then 2 but expected as 2 then 10, which shows the output is sorted by number.
    // Sides of 16 and 32 are both accepted.
    BucketCatalogue catalogue;
    ASSERT_TRUE(catalogue.Add(Sized("ServerLevel10", 32, 32)));
    ASSERT_TRUE(catalogue.Add(Sized("ServerLevel2", 16, 20)));
    // The size differs from the first ServerLevel2, so the name alone makes it a duplicate. The
    // JSON below still has two entries: the refused level left nothing behind.
    const Status twice = catalogue.Add(Sized("ServerLevel2", 16, 16));
    ASSERT_FALSE(twice);
    EXPECT_NE(twice.error().find("listed twice"), std::string::npos);
    // Comparing parsed JSON ignores spacing and key order, but not the order of the levels.
    const nlohmann::json json = nlohmann::json::parse(catalogue.ToJson());
    EXPECT_EQ(json, nlohmann::json::parse(R"({"levelsData": [
        {"Level": "ServerLevel2", "Category": "Garden"},
        {"Level": "ServerLevel10", "Category": "Garden"}]})"));
}

TEST(BucketTool, BrokenSourceWritesNothing) {
    ASSERT_TRUE(fs::exists(kTool)) << "the generator was not built at " << kTool;
    test::ScratchDir scratch;
    const fs::path dir = scratch.Path();
    std::string good = "title: Box\ntheme: Garden\npalette:\nk 202020\ngrid:\n";
    for (int y = 0; y < 16; ++y) good += std::string(16, 'k') + "\n";
    std::ofstream(dir / "ServerLevel1.txt") << good;
    // Same text as the good file, so only the name is wrong. The good file goes first on the
    // command line, so a tool that wrote each level as it read it would leave ServerLevel1.png
    // behind.
    std::ofstream(dir / "Server2.txt") << good;

    const fs::path out = dir / "out";
    const test::Outcome run =
        test::Run(scratch, kTool.string(),
                  {"--levels", "--out", out.string(), (dir / "ServerLevel1.txt").string(),
                   (dir / "Server2.txt").string()});
    EXPECT_NE(run.code, 0);
    EXPECT_NE(run.err.find("Server2: a bucket level must be named ServerLevel<number>"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(out / "Levels" / "ServerLevel1.png"));
    EXPECT_FALSE(fs::exists(out / "_LevelsData.json"));
}

TEST(PictureFolder, ReplacesTheWholeSet) {
    // mkdtemp writes the final name over the X's, so this must be a writable array.
    char pattern[] = "/tmp/bucket-folder-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path dir = fs::path(pattern) / "Levels";
    fs::create_directories(dir);
    std::ofstream(dir / "ServerLevel9.png") << "a picture dropped from the set";
    LevelSource one = Sized("ServerLevel1", 16, 16);
    // Four bytes for each of 256 pixels. Alpha is 200 as well, so partial transparency must
    // survive the round trip.
    one.rgba.assign(16 * 16 * 4, 200);

    ASSERT_TRUE(PictureFolder::Replace(dir, {one}));
    std::vector<std::string> names;
    // Lists the parent folder, where a staging folder beside Levels would show up.
    for (const auto& entry : fs::directory_iterator(fs::path(pattern)))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"Levels"}) << "no staging folder left behind";
    EXPECT_FALSE(fs::exists(dir / "ServerLevel9.png"));
    const auto picture = test::LoadGeneratedPicture(dir / "ServerLevel1.png");
    ASSERT_TRUE(picture) << picture.error();
    EXPECT_TRUE(picture->Bytes() == one.rgba);
    fs::remove_all(pattern);
}

}  // namespace
}  // namespace tv
