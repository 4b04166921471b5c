// The shipped stories and the generator's story mode that turns them into part pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/LevelKind.h"
#include "levels/GeneratedPicture.h"
#include "platform/Bitmap.h"
#include "platform/ImageCodec.h"
#include "platform/ScratchDir.h"
#include "tools/levelpng/StoryIndex.h"
#include "tools/levelpng/StoryReader.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

// Tests the story pipeline at three points: the shipped source folders against the naming rules,
// the generated pictures and index against those same sources, and the reader, index and
// command-line tool on small stories written to scratch folders. Small builders produce a valid
// story, and a failing case then spoils one thing in it, so the error can be tied to that change.
// The checks of generated output need the generator to have been built and run beforehand.
// Comparison with the index goes by position, so both sides have to be in name order.
const fs::path kSourceDir = fs::path(TILVANE_SOURCE_DIR) / "assets" / "stories";
const fs::path kGeneratedDir = fs::path(TILVANE_ASSET_DIR) / "stories";
// Steps from the asset folder to the tools folder beside it.
const fs::path kTool = fs::path(TILVANE_ASSET_DIR) / ".." / "tools" / "levelpng" / "levelpng";

// Every shipped story folder, read, in name order.
std::vector<StorySource> ShippedStories() {
    std::vector<fs::path> dirs;
    for (const auto& entry : fs::directory_iterator(kSourceDir))
        if (entry.is_directory()) dirs.push_back(entry.path());
    // A directory iterator promises no order, and the stories are later matched with the index by
    // position.
    std::sort(dirs.begin(), dirs.end());
    std::vector<StorySource> stories;
    for (const fs::path& dir : dirs) {
        auto story = StoryReader::ReadFolder(dir.string());
        if (!story) {
            // ASSERT macros need a function that returns void, so the failure is recorded by hand.
            // Going on to the next folder reports several broken stories in one run.
            ADD_FAILURE() << story.error();
            continue;
        }
        stories.push_back(std::move(story).value());
    }
    return stories;
}

TEST(StorySources, EveryStoryHasThreeToFivePartsNumberedFromOne) {
    const std::vector<StorySource> stories = ShippedStories();
    // Keeps the loop below from passing on an empty list, for instance when no folder could be
    // read.
    ASSERT_GE(stories.size(), 3u);
    for (const StorySource& story : stories) {
        EXPECT_FALSE(story.title.empty()) << story.name;
        EXPECT_NE(story.name.find("Story"), std::string::npos) << story.name;
        EXPECT_GE(story.parts.size(), 3u) << story.name;
        EXPECT_LE(story.parts.size(), 5u) << story.name;
        // Part names count from one while the list counts from zero: parts[0] of StoryTrip must be
        // StoryTripPart1.
        for (std::size_t i = 0; i < story.parts.size(); ++i) {
            const LevelSource& part = story.parts[i];
            EXPECT_EQ(part.name, story.name + "Part" + std::to_string(i + 1));
            EXPECT_FALSE(part.title.empty()) << part.name;
            // The game must take every part for a story part and for nothing else.
            const LevelKind kind(part.name);
            EXPECT_TRUE(kind.IsStory()) << part.name;
            EXPECT_TRUE(kind.IsStoryPart()) << part.name;
            EXPECT_FALSE(kind.IsShipped() || kind.IsDownloaded() || kind.IsEvent() ||
                         kind.IsCustom())
                << part.name;
        }
    }
}

TEST(StorySources, GeneratedPicturesAndIndexMatchTheSources) {
    const std::vector<StorySource> stories = ShippedStories();
    std::ifstream in(kGeneratedDir / "stories.json");
    ASSERT_TRUE(in) << "stories.json was not generated in " << kGeneratedDir;
    const nlohmann::json index = nlohmann::json::parse(in);
    // Has to stop the test here, as the loop reads index[i] for each source story; the part count
    // below is asserted for the same reason.
    ASSERT_EQ(index.size(), stories.size());

    for (std::size_t i = 0; i < stories.size(); ++i) {
        const StorySource& story = stories[i];
        const nlohmann::json& entry = index[i];
        EXPECT_EQ(entry["name"], story.name);
        EXPECT_EQ(entry["title"], story.title);
        ASSERT_EQ(entry["parts"].size(), story.parts.size()) << story.name;
        for (std::size_t p = 0; p < story.parts.size(); ++p) {
            const LevelSource& part = story.parts[p];
            EXPECT_EQ(entry["parts"][p], part.name);
            // Compares decoded pixels, not PNG files, so the way the picture was compressed makes
            // no difference.
            const auto picture = test::LoadGeneratedPicture(kGeneratedDir / (part.name + ".png"));
            ASSERT_TRUE(picture) << part.name << ": " << picture.error();
            EXPECT_EQ(picture->Width(), part.width) << part.name;
            EXPECT_EQ(picture->Height(), part.height) << part.name;
            // Comparing inside EXPECT_TRUE keeps a failure down to the part's name instead of
            // dumping pixel values.
            EXPECT_TRUE(picture->Bytes() == part.rgba)
                << part.name << ".png differs from its source";
        }
    }
}

// A valid 12 x 12 part (grid rows on lines 7 to 18), with line `line` replaced by `edit`.
std::string Part(int line = 0, const std::string& edit = "") {
    std::vector<std::string> lines = {
        "title: Scene", "theme: story", "palette:", ". transparent", "g 30a040", "grid:"};
    for (int y = 0; y < 12; ++y) lines.push_back("gggggg......");
    if (line > 0) lines[line - 1] = edit;
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    return text;
}

// Writes a story folder `name` holding `files` (file name -> text) inside `dir`.
fs::path WriteStory(const test::ScratchDir& dir, const std::string& name,
                    const std::map<std::string, std::string>& files) {
    const fs::path story = fs::path(dir.Path()) / name;
    fs::create_directories(story);
    for (const auto& [file, text] : files) test::ScratchDir::Write((story / file).string(), text);
    return story;
}

// The count is not checked, so 3 to 5 gives a valid story while 2 or 6 gives one the reader must
// refuse for its number of parts alone.
std::map<std::string, std::string> Parts(int count) {
    std::map<std::string, std::string> files = {{"story.txt", "title: A Day Out\n"}};
    for (int i = 1; i <= count; ++i) files["Scene" + std::to_string(i) + ".txt"] = Part();
    return files;
}

TEST(StoryReader, ReadsTheTitleAndNamesPartsAfterTheStory) {
    test::ScratchDir tmp;
    ASSERT_FALSE(tmp.Path().empty());
    auto files = Parts(4);
    // Only this scene has a title of its own, which shows below that parts[2] was really read from
    // Scene3.txt.
    files["Scene3.txt"] = Part(1, "title: Third");
    files["notes.md"] = "not a part: only .txt files are sources";
    // A trailing separator names the same folder.
    const auto story = StoryReader::ReadFolder(WriteStory(tmp, "StoryTrip", files).string() + "/");
    ASSERT_TRUE(story) << story.error();
    // The last component of a path that ends in a separator is empty, so taking it as it stands
    // would lose the story's name.
    EXPECT_EQ(story->name, "StoryTrip");
    EXPECT_EQ(story->title, "A Day Out");
    ASSERT_EQ(story->parts.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(story->parts[i].name, "StoryTripPart" + std::to_string(i + 1));
    EXPECT_EQ(story->parts[2].title, "Third");
    EXPECT_EQ(story->parts[0].width, 12);
}

// Each folder has one fault, and the error must both start with the place and contain the reason.
// Where a line is at fault the place carries its number, as in StoryH/Scene2.txt:8:.
TEST(StoryReader, RejectsBrokenFoldersNamingTheFile) {
    struct Case {
        std::string folder;
        std::map<std::string, std::string> files;
        std::string where;    // what the message starts with, after the temporary folder
        std::string message;  // a fragment of the reason
    };
    // Scenes 1, 2 and 4 remain. Three files are an allowed number, so only the hole in the
    // numbering can be the reason for the refusal.
    auto gap = Parts(4);
    gap.erase("Scene3.txt");
    // Scene01 comes on top of Scene1 to Scene3. Four files are within the limit, which leaves the
    // leading zero as the only fault.
    auto leadingZero = Parts(3);
    leadingZero["Scene01.txt"] = Part();
    auto stray = Parts(3);
    stray["Intro.txt"] = Part();
    auto badPart = Parts(3);
    badPart["Scene2.txt"] = Part(8, "gggggg.....");
    auto waiting = Parts(3);
    waiting["Scene3.txt"] = Part(2, "theme: story\nwait: yes");
    auto noTitle = Parts(3);
    // The file exists but has no title line, unlike the next case, where the file itself is gone.
    noTitle["story.txt"] = "# only a comment\n";
    auto noStoryFile = Parts(3);
    noStoryFile.erase("story.txt");
    const std::vector<Case> cases = {
        {"Garden", Parts(3), "Garden:", "must contain 'Story'"},
        {"StoryLevelUp", Parts(3), "StoryLevelUp:", "must not contain 'Level'"},
        {"StoryEvent", Parts(3), "StoryEvent:", "must not contain 'Event'"},
        {"Story_Sea", Parts(3), "Story_Sea:", "ASCII letters and digits"},
        {"StoryA", noStoryFile, "StoryA:", "story.txt is missing"},
        {"StoryB", noTitle, "StoryB/story.txt:1:", "missing 'title:'"},
        {"StoryC", Parts(2), "StoryC:", "3 to 5 parts, this one has 2"},
        {"StoryD", Parts(6), "StoryD:", "3 to 5 parts, this one has 6"},
        {"StoryE", gap, "StoryE:", "Scene3.txt is missing"},
        {"StoryF", leadingZero, "StoryF/Scene01.txt:", "must be named Scene<number>.txt"},
        {"StoryG", stray, "StoryG/Intro.txt:", "must be named Scene<number>.txt"},
        {"StoryH", badPart, "StoryH/Scene2.txt:8:", "11 characters wide"},
        {"StoryI", waiting, "StoryI/Scene3.txt:", "'wait: yes' is for levels"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so no files of an earlier one can take part.
        test::ScratchDir tmp;
        ASSERT_FALSE(tmp.Path().empty());
        const auto story = StoryReader::ReadFolder(WriteStory(tmp, c.folder, c.files).string());
        ASSERT_FALSE(story) << c.folder << " was accepted";
        // The path is joined only to build the expected text: "StoryA:" with its colon is the
        // start of a message, not a file on disk.
        EXPECT_TRUE(story.error().starts_with((fs::path(tmp.Path()) / c.where).string()))
            << story.error();
        EXPECT_NE(story.error().find(c.message), std::string::npos) << story.error();
    }
}

TEST(StoryReader, ParsesTheTitleFile) {
    struct Case {
        std::string text;
        // Surrounding blanks and a carriage return are not part of the expected title.
        std::optional<std::string> title;  // nothing: refused
        std::string message;               // "line: reason" fragment when refused
    };
    const std::vector<Case> cases = {
        {"title: The Little Seed\n", "The Little Seed", ""},
        {"# a comment\n\n  title:   Spaced Out  \r\n", "Spaced Out", ""},
        {"title: No Newline", "No Newline", ""},
        {"title: A\ntitle: B\n", std::nullopt, ":2: a second title (first on line 1)"},
        {"name: Seed\n", std::nullopt, ":1: unknown key 'name'"},
        {"title:\n", std::nullopt, ":1: 'title:' has no value"},
        {"The Little Seed\n", std::nullopt, ":1: expected 'key: value'"},
        {"title: Caf\xC3\xA9\n", std::nullopt, ":1: the title must be printable ASCII"},
        {"", std::nullopt, ":1: missing 'title:'"},
    };
    for (const Case& c : cases) {
        const auto title = StoryReader::ParseTitle(c.text, "s/story.txt");
        if (c.title) {
            ASSERT_TRUE(title) << c.text << ": " << title.error();
            EXPECT_EQ(title.value(), *c.title);
        } else {
            ASSERT_FALSE(title) << "accepted: " << c.text;
            EXPECT_TRUE(title.error().starts_with("s/story.txt" + c.message)) << title.error();
        }
    }
}

// Takes the file name without its extension. 12 is accepted although a story has at most five
// parts, so this function judges only the spelling and the limit is applied to the folder. Zero,
// leading zeros, missing digits, a small first letter and trailing text all give nothing.
TEST(StoryReader, SceneNumbers) {
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {
        {"Scene1", 1},
        {"Scene5", 5},
        {"Scene12", 12},
        {"Scene0", std::nullopt},
        {"Scene01", std::nullopt},
        {"Scene", std::nullopt},
        {"scene1", std::nullopt},
        {"Scene1a", std::nullopt},
        {"Part1", std::nullopt},
        {"Level1", std::nullopt},
    };
    for (const auto& [stem, number] : cases)
        EXPECT_EQ(StoryReader::SceneNumber(stem), number) << stem;
}

// Fills in only names and titles and leaves size and pixels at their defaults, which is enough
// because the index lists nothing else.
StorySource IndexedStory(const std::string& name, int parts) {
    StorySource story{name, name + " title", {}};
    for (int i = 1; i <= parts; ++i) {
        LevelSource part;
        part.name = name + "Part" + std::to_string(i);
        story.parts.push_back(part);
    }
    return story;
}

// Winter goes in before Autumn, so the expected order can only come from sorting by name.
TEST(StoryIndex, ListsStoriesByNameWithPartsInOrder) {
    StoryIndex index;
    ASSERT_TRUE(index.Add(IndexedStory("StoryWinter", 3)));
    ASSERT_TRUE(index.Add(IndexedStory("StoryAutumn", 4)));
    // Offers five parts under a name already listed. The three parts expected below show that a
    // refused story leaves the first entry as it was.
    const Status again = index.Add(IndexedStory("StoryWinter", 5));
    EXPECT_FALSE(again);
    EXPECT_NE(again.error().find("listed twice"), std::string::npos) << again.error();

    // Comparing parsed values ignores spacing and the order of keys, while the order of stories
    // and parts still counts.
    const nlohmann::json json = nlohmann::json::parse(index.ToJson());
    const nlohmann::json expected = nlohmann::json::parse(R"([
        {"name": "StoryAutumn", "title": "StoryAutumn title",
         "parts": ["StoryAutumnPart1", "StoryAutumnPart2", "StoryAutumnPart3", "StoryAutumnPart4"]},
        {"name": "StoryWinter", "title": "StoryWinter title",
         "parts": ["StoryWinterPart1", "StoryWinterPart2", "StoryWinterPart3"]}])");
    EXPECT_EQ(json, expected) << json.dump(2);
}

TEST(LevelPngTool, StoriesFailNamingTheFileAndWriteNothing) {
    ASSERT_TRUE(fs::exists(kTool)) << "the generator was not built at " << kTool;
    test::ScratchDir tmp;
    ASSERT_FALSE(tmp.Path().empty());
    // The good story is named first on the command line, so a tool that wrote each story as soon
    // as it was read would leave files behind.
    const fs::path good = WriteStory(tmp, "StoryGood", Parts(3));
    auto broken = Parts(3);
    broken["Scene2.txt"] = Part(10, "ggggggq.....");
    const fs::path bad = WriteStory(tmp, "StoryBad", broken);

    const fs::path out = fs::path(tmp.Path()) / "out";
    const fs::path log = fs::path(tmp.Path()) / "stderr.txt";
    // The single quotes keep a path with spaces together as one shell argument. The tool's error
    // output goes to a file because std::system returns nothing but a status.
    const std::string command = "'" + kTool.string() + "' --stories --out '" + out.string() +
                                "' '" + good.string() + "' '" + bad.string() + "' 2> '" +
                                log.string() + "'";
    const int status = std::system(command.c_str());
    std::stringstream message;
    // Safe to read now, since std::system returns only after the command has ended.
    message << std::ifstream(log).rdbuf();

    EXPECT_NE(status, 0);
    EXPECT_NE(message.str().find("StoryBad/Scene2.txt:10: unknown character 'q' in column 7"),
              std::string::npos)
        << message.str();
    // The good story is not written either: a failed build keeps the last good set whole.
    EXPECT_FALSE(fs::exists(out / "StoryGoodPart1.png"));
    // The index must be missing too, or it would list stories whose pictures were not written.
    EXPECT_FALSE(fs::exists(out / "stories.json"));
}

}  // namespace
}  // namespace tv
