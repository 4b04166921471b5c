// Opening a board from the command line: the level name a picture file is kept under (its file
// name and its pixels), and the pictures the program must refuse before it opens anything.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "engine/loop/LaunchOptions.h"
#include "library/BoardLaunch.h"
#include "library/BoardOpener.h"
#include "library/BoardSource.h"
#include "platform/ImageCodec.h"
#include "platform/Log.h"
#include "tests/platform/ScratchDir.h"

namespace tv {
namespace {

using test::ScratchDir;

// A transparent picture with one red pixel in its top-left corner.
Bitmap RedDot(int w, int h) {
    Bitmap pic(w, h);
    pic.SetPixel(0, 0, {200, 40, 40, 255});
    return pic;
}

// The file goes through the real encoder, so it holds valid PNG data. A failed ASSERT_TRUE ends
// this helper only, not the test that called it.
void WritePng(const std::string& path, int w, int h) {
    Result<ImageBytes> png = EncodePng(RedDot(w, h));
    ASSERT_TRUE(png.ok()) << png.error();
    ScratchDir::Write(path, std::string(png->begin(), png->end()));
}

TEST(BoardSourceTest, ImageLevelNameIsThePlainFileNameAndThePicturesHash) {
    // FNV-1a over 02 00 00 00, 01 00 00 00 and the eight RGBA bytes: stored progress is found
    // by this name, so a change here would lose every player's pictures.
    const std::string hash = "_d804fd6f";
    // The eight leading bytes are the width 2 and the height 1, each as a 32-bit number with its
    // lowest byte first; two pixels of four bytes follow. The path takes no part, so one suffix
    // serves all the cases below.
    const Bitmap pic = RedDot(2, 1);
    struct Case {
        std::string path;
        std::string name;
    };
    // Folders are dropped, letters and digits keep their case, and other bytes turn into
    // underscores: in "x'; DROP--.png" the quote, semicolon and space give three, the two dashes
    // and the dot three more. The Image_ prefix keeps a picture called Level12.png apart from a
    // level of that name. The long name is cut to 40 characters, which drops its extension, before
    // the hash is added.
    const Case cases[] = {
        {"cat.png", "Image_cat_png"},
        {"/home/ann/pics/My Cat-2.png", "Image_My_Cat_2_png"},
        {"a.b/c.d/under_score9.PNG", "Image_under_score9_PNG"},
        {"\xC3\xBC"
         "ber.png",
         "Image__ber_png"},  // one "_" for a two-byte character
        {"Level12.png", "Image_Level12_png"},
        {"x'; DROP--.png", "Image_x___DROP___png"},
        {std::string(300, 'a') + ".png", "Image_" + std::string(40, 'a')},  // kept short
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoardSource::ImageLevelName(c.path, pic), c.name + hash) << c.path;
}

TEST(BoardSourceTest, TheSamePictureResumesFromAnywhereAndAnotherOneStartsAfresh) {
    ScratchDir dir;
    for (const char* folder : {"a", "b", "c"}) std::filesystem::create_directory(dir.File(folder));
    WritePng(dir.File("a/pic.png"), 4, 4);
    WritePng(dir.File("b/pic.png"), 4, 5);  // same file name, another picture
    WritePng(dir.File("c/pic.png"), 4, 4);  // the first picture again, elsewhere
    // Both names clean up to Image_my_cat_png, so only the hash of the differing pictures, 3 x 3
    // and 3 x 2, can tell these two apart.
    WritePng(dir.File("my cat.png"), 3, 3);
    WritePng(dir.File("my_cat.png"), 3, 2);
    // A lambda that returns a string cannot use ASSERT_TRUE, so a failed open is recorded and
    // yields an empty name.
    auto name = [&](const char* file) {
        Result<BoardPicture> board = BoardSource::ImageFile(dir.File(file));
        EXPECT_TRUE(board.ok()) << board.error();
        return board.ok() ? board->levelName : std::string();
    };
    EXPECT_NE(name("a/pic.png"), name("b/pic.png"));
    EXPECT_EQ(name("a/pic.png"), name("c/pic.png"));
    EXPECT_NE(name("my cat.png"), name("my_cat.png"));
    for (const char* file : {"a/pic.png", "b/pic.png", "my cat.png"}) {
        const std::string level = name(file);
        // Image_ is 6 characters, the cleaned file name at most 40, and the underscore with eight
        // hex digits 9, which makes 55 at most.
        EXPECT_LE(level.size(), 6u + 40u + 9u) << level;
        // The cast matters because isalnum is undefined for most negative values, and a plain char
        // can hold them.
        for (char c : level) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '_');
    }
}

TEST(BoardSourceTest, ShippedLevelOpensUnderItsOwnName) {
    Result<BoardPicture> board = BoardSource::Level("Level1", TILVANE_ASSET_DIR);
    ASSERT_TRUE(board.ok()) << board.error();
    EXPECT_EQ(board->levelName, "Level1");
    EXPECT_GE(board->picture.Width(), 12);
    EXPECT_GE(board->picture.Height(), 12);
}

TEST(BoardSourceTest, AStoryPartOpensFromTheStoriesAndGoesOnWithItsNextPart) {
    Result<BoardPicture> part = BoardSource::Level("StoryMoonTripPart4", TILVANE_ASSET_DIR);
    ASSERT_TRUE(part.ok()) << part.error();
    EXPECT_EQ(part->levelName, "StoryMoonTripPart4");
    // None of these opens: a part that is not there, a story without a part, and a part asked of a
    // plain level.
    for (const char* name : {"StoryMoonTripPart9", "StoryMoonTrip", "Level1Part1"})
        EXPECT_FALSE(BoardSource::Level(name, TILVANE_ASSET_DIR).ok()) << name;

    // The number at the end goes up by one while a next part exists. After the last part, or when
    // the part is not a number, play goes on with Level1.
    const struct {
        const char* level;
        const char* next;
    } cases[] = {
        {"StoryAppleTreePart2", "StoryAppleTreePart3"},
        {"StoryAppleTreePart5", "Level1"},  // the story's last part
        {"StoryAppleTreePartX", "Level1"},
        {"Level3", "Level4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BoardOpener::NextLevelName(c.level, TILVANE_ASSET_DIR), c.next) << c.level;
}

TEST(BoardSourceTest, LevelNamesCannotLeaveTheLevelsFolder) {
    // The first four are malformed and the last is well formed but names no level; all five must
    // give the same kind of message.
    for (const char* name : {"", "../levels/Level1", "Level1/../Level1", "Level 1", "Level999"}) {
        Result<BoardPicture> board = BoardSource::Level(name, TILVANE_ASSET_DIR);
        EXPECT_FALSE(board.ok()) << name;
        EXPECT_NE(board.error().find("no level"), std::string::npos) << board.error();
    }
}

TEST(BoardSourceTest, PicturesOverTheSideLimitAreRefused) {
    ScratchDir dir;
    // The limit is inclusive: a side of exactly kMaxSide opens, one pixel more fails. Width and
    // height are tried separately.
    WritePng(dir.File("edge.png"), BoardSource::kMaxSide, 3);
    WritePng(dir.File("wide.png"), BoardSource::kMaxSide + 1, 3);
    WritePng(dir.File("tall.png"), 2, BoardSource::kMaxSide + 1);

    Result<BoardPicture> edge = BoardSource::ImageFile(dir.File("edge.png"));
    ASSERT_TRUE(edge.ok()) << edge.error();
    EXPECT_EQ(edge->levelName.rfind("Image_edge_png_", 0), 0u) << edge->levelName;
    EXPECT_EQ(edge->picture.Width(), BoardSource::kMaxSide);

    for (const char* name : {"wide.png", "tall.png"}) {
        Result<BoardPicture> big = BoardSource::ImageFile(dir.File(name));
        ASSERT_FALSE(big.ok()) << name;
        const std::string limit =
            "at most " + std::to_string(BoardSource::kMaxSide) + " pixels a side";
        EXPECT_NE(big.error().find(limit), std::string::npos) << big.error();
    }
}

TEST(BoardSourceTest, UnreadableFilesGiveOneLineReasons) {
    ScratchDir dir;
    ScratchDir::Write(dir.File("junk.png"), "this is not a picture at all");
    ScratchDir::Write(dir.File("empty.png"), "");
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {dir.File("junk.png"), "cannot be opened: neither a PNG nor a JPEG signature"},
        {dir.File("empty.png"), "cannot be opened: the file is empty"},
        {dir.File("gone.png"), "No such file or directory"},
        {dir.Path(), "a directory, not a file"},
        {"/dev/zero", "a device, not a regular file"},
    };
    LogCapture log;
    for (const Case& c : cases) {
        Result<BoardPicture> board = BoardSource::ImageFile(c.path);
        ASSERT_FALSE(board.ok()) << c.path;
        EXPECT_NE(board.error().find(c.path), std::string::npos) << board.error();
        EXPECT_NE(board.error().find(c.reason), std::string::npos) << board.error();
        EXPECT_EQ(board.error().find('\n'), std::string::npos) << board.error();
    }
    // front() is evaluated only when the check fails, and then there is a line to show.
    EXPECT_TRUE(log.Lines().empty())
        << "the reason is the caller's to print, once: " << log.Lines().front();
}

TEST(BoardSourceTest, NamesInReasonsAreCutAndEscaped) {
    const std::string name(5000, 'L');
    Result<BoardPicture> level = BoardSource::Level(name, TILVANE_ASSET_DIR);
    ASSERT_FALSE(level.ok());
    EXPECT_LT(level.error().size(), 300u) << level.error();
    // The escape character and the line break are written out as visible text, so the message
    // stays on one line and cannot drive the terminal. This name is shown in quotes.
    Result<BoardPicture> odd = BoardSource::Level("Level\x1b[2J\n1", TILVANE_ASSET_DIR);
    ASSERT_FALSE(odd.ok());
    EXPECT_EQ(odd.error(), "no level is named \"Level\\x1B[2J\\n1\"");
    Result<BoardPicture> file = BoardSource::ImageFile("/no/such/" + std::string(5000, 'p'));
    ASSERT_FALSE(file.ok());
    EXPECT_LT(file.error().size(), 300u) << file.error();
}

TEST(BoardSourceTest, LaunchOpensTheGivenBoardAndNothingWithoutOne) {
    ScratchDir dir;
    WritePng(dir.File("mine.png"), 4, 4);
    // Launch options are shared by the whole process, so the test starts from none and clears them
    // between its steps.
    LaunchOptions::Clear();
    ASSERT_TRUE(BoardLaunch::Prepare(TILVANE_ASSET_DIR).ok());
    EXPECT_FALSE(BoardLaunch::TakePending().has_value()) << "the menu shows; nothing opens";

    LaunchOptions::Set("level", "Level2");
    ASSERT_TRUE(BoardLaunch::Prepare(TILVANE_ASSET_DIR).ok());
    EXPECT_EQ(BoardLaunch::TakePending()->levelName, "Level2");
    EXPECT_FALSE(BoardLaunch::TakePending().has_value()) << "taken once";
    LaunchOptions::Clear();

    LaunchOptions::Set("image", dir.File("mine.png"));
    ASSERT_TRUE(BoardLaunch::Prepare(TILVANE_ASSET_DIR).ok());
    EXPECT_EQ(BoardLaunch::TakePending()->levelName.rfind("Image_mine_png_", 0), 0u);

    // The image option from the step above is still set, so adding a level asks for two boards,
    // and Prepare fails.
    LaunchOptions::Set("level", "Level2");
    EXPECT_FALSE(BoardLaunch::Prepare(TILVANE_ASSET_DIR).ok()) << "both options at once";
    LaunchOptions::Clear();
    LaunchOptions::Set("level", "Nope");
    EXPECT_FALSE(BoardLaunch::Prepare(TILVANE_ASSET_DIR).ok());
    // A failed Prepare must leave no board waiting to be opened.
    EXPECT_FALSE(BoardLaunch::TakePending().has_value());
    LaunchOptions::Clear();
}

}  // namespace
}  // namespace tv
