// The build's list of stories as the menu reads it: what it keeps of an entry, the title made
// for a story listed without one, what it leaves out and why, and that a broken list opens a
// stories page without stories instead of stopping the game.
#include "library/ShippedStories.h"

#include <gtest/gtest.h>

#include "platform/Log.h"

namespace tv {
namespace {

TEST(ShippedStoriesTest, StoriesKeepTheirOrderAndTheirPartsOwnNames) {
    // The capture is in place before Parse runs, because the warnings it counts are raised while
    // the list is being read.
    LogCapture log;
    const std::vector<ShippedStory> stories = ShippedStories::Parse(R"([
        {"name": "StoryMoonTrip", "title": "Trip to the Moon",
         "parts": ["StoryMoonTripPart1", "StoryMoonTripPart2"]},
        {"name": "StoryAppleTree", "parts": ["StoryAppleTreePart1"]},
        {"name": "StoryOdd", "title": "Odd",
         "parts": ["StoryOddPart1", "StoryOddPart1", "OtherPart2", "StoryOdd3", 7,
                   "StoryOddPart../x", "StoryOddPart2"]}
    ])");
    ASSERT_EQ(stories.size(), 3u);
    EXPECT_EQ(stories[0].name, "StoryMoonTrip");
    EXPECT_EQ(stories[0].title, "Trip to the Moon");
    // A part is kept without its story's name in front: StoryMoonTripPart1 under StoryMoonTrip
    // becomes Part1.
    EXPECT_EQ(stories[0].parts, (std::vector<std::string>{"Part1", "Part2"}));
    EXPECT_EQ(stories[1].title, "Apple Tree") << "made from the name";
    EXPECT_EQ(stories[2].parts, (std::vector<std::string>{"Part1", "Part2"}))
        << "a part twice, another story's, one without Part, not a name: left out";
    // Seven parts are listed and two kept. The five dropped are the second StoryOddPart1,
    // OtherPart2, StoryOdd3, the number 7 and StoryOddPart../x, so the missing title of
    // StoryAppleTree must not add a warning of its own.
    EXPECT_EQ(log.Count(LogLevel::Warning), 5) << "one line per part left out";
}

TEST(ShippedStoriesTest, EntriesTheGameWouldMisreadAreLeftOutWithAWarning) {
    const struct {
        const char* entry;
        const char* why;
    } cases[] = {
        {R"({"name": "AppleTree", "parts": ["AppleTreePart1"]})", "not a story"},
        {R"({"name": "StoryServer", "parts": ["StoryServerPart1"]})", "a downloaded level"},
        {R"({"name": "EventStory", "parts": ["EventStoryPart1"]})", "a daily picture"},
        {R"({"name": "Story Tree", "parts": ["Story TreePart1"]})", "not a plain name"},
        {R"({"name": "StoryTree", "parts": []})", "no parts"},
        {R"({"name": "StoryTree"})", "no parts"},
        {R"({"parts": ["StoryPart1"]})", "no name"},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps a warning from an earlier entry from satisfying this
        // one.
        LogCapture log;
        EXPECT_TRUE(ShippedStories::Parse(std::string("[") + c.entry + "]").empty()) << c.why;
        EXPECT_TRUE(log.Contains("Stories:")) << c.why;
    }
    LogCapture log;
    // The two listings differ in length, one part against two, so the size of the kept one tells
    // which of them stood.
    const std::vector<ShippedStory> twice = ShippedStories::Parse(R"([
        {"name": "StoryTree", "parts": ["StoryTreePart1"]},
        {"name": "StoryTree", "parts": ["StoryTreePart1", "StoryTreePart2"]}])");
    ASSERT_EQ(twice.size(), 1u);
    EXPECT_EQ(twice[0].parts.size(), 1u) << "the first listing stands";
    EXPECT_TRUE(log.Contains("listed twice"));
}

TEST(ShippedStoriesTest, ABrokenOrMissingListReadsAsNoStoriesAndIsLogged) {
    // The third and the last text are valid JSON but no array, so they must end the same way as
    // the texts that do not parse.
    for (const char* text : {"", "{", R"({"name": "StoryTree"})", "[1, 2", "null"}) {
        LogCapture log;
        EXPECT_TRUE(ShippedStories::Parse(text).empty()) << text;
        EXPECT_TRUE(log.Contains("Stories: the list is not a JSON array")) << text;
    }
    LogCapture log;
    EXPECT_TRUE(ShippedStories::Read("/nonexistent/assets").empty());
    EXPECT_TRUE(log.Contains("Stories: cannot read /nonexistent/assets/stories/stories.json"));
    // The number is fixed here, so adding a story to the build's list or removing one means
    // changing it too.
    EXPECT_EQ(ShippedStories::Read(TILVANE_ASSET_DIR).size(), 3u) << "the build's own list";
}

// A leading Story is dropped unless nothing would remain, and one at the end stays. Words split
// before a capital or a digit, a run of capitals such as ABC holds together, and an underscore
// reads as a space without changing the case of what follows.
TEST(ShippedStoriesTest, ATitleMadeFromANameSplitsItsWords) {
    const struct {
        const char* name;
        const char* title;
    } cases[] = {
        {"StoryAppleTree", "Apple Tree"}, {"StoryMoonTrip2", "Moon Trip 2"}, {"StoryABC", "ABC"},
        {"Story_old_barn", "old barn"},   {"MyStory", "My Story"},           {"Story", "Story"}};
    for (const auto& c : cases) EXPECT_EQ(ShippedStories::TitleFromName(c.name), c.title) << c.name;
}

}  // namespace
}  // namespace tv
