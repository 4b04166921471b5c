// The build's list of shipped levels as the menu reads it: what it keeps of an entry, what it
// skips, and that a broken list opens an empty library instead of stopping the game.
#include <gtest/gtest.h>

#include "library/ShippedLevels.h"

namespace tv {
namespace {

TEST(ShippedLevelsTest, EntriesKeepTheirOrderAndOnlyPlainNamesAreKept) {
    const std::vector<ShippedLevel> levels = ShippedLevels::Parse(R"([
        {"name": "Level2", "title": "Spotty Mushroom", "theme": "Nature", "startAnim": false},
        {"name": "Level1", "title": "Red Apple", "theme": "Food", "startAnim": true},
        {"name": "../evil", "title": "x", "theme": "Food"},
        {"name": "", "title": "nameless"},
        {"title": "no name at all"},
        {"name": 7},
        "not an entry",
        {"name": "Level_3", "startAnim": "yes"}
    ])");
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0].name, "Level2");
    EXPECT_EQ(levels[0].title, "Spotty Mushroom");
    EXPECT_EQ(levels[0].theme, "Nature");
    EXPECT_FALSE(levels[0].startAnim);
    EXPECT_EQ(levels[1].name, "Level1");
    EXPECT_TRUE(levels[1].startAnim);
    EXPECT_EQ(levels[2].name, "Level_3");
    EXPECT_TRUE(levels[2].theme.empty()) << "a missing field reads empty";
    EXPECT_FALSE(levels[2].startAnim) << "only a JSON true asks for the wait";
}

TEST(ShippedLevelsTest, ABrokenOrMissingListReadsAsNoLevels) {
    for (const char* text : {"", "{", "{\"name\": \"Level1\"}", "[1, 2", "null"})
        EXPECT_TRUE(ShippedLevels::Parse(text).empty()) << text;
    EXPECT_TRUE(ShippedLevels::Read("/nonexistent/assets").empty());
    EXPECT_EQ(ShippedLevels::Read(TILVANE_ASSET_DIR).size(), 62u) << "the build's own list";
}

}  // namespace
}  // namespace tv
