// The asset-reading layer: whole reads through SDL's RWops within a cap, what is not a regular
// file refused without blocking, paths joined for a folder and for a package (no folder), and
// the streams the SDL libraries read from, and a head read for a picture's size.
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetFiles.h"
#include "engine/assets/AssetStream.h"
#include "engine/assets/PictureFile.h"
#include "platform/Bitmap.h"
#include "platform/ImageCodec.h"
#include "platform/ScratchDir.h"

namespace tv {
namespace {

using test::ScratchDir;

TEST(AssetFiles, ReadsWholeAssetsWithinTheirCapAndRefusesTheRest) {
    ScratchDir dir;
    ScratchDir::Write(dir.File("levels.json"), "[1, 2, 3]");
    ScratchDir::Write(dir.File("empty.txt"), "");
    std::filesystem::create_directories(dir.File("folder.png"));
    // Opening a pipe for reading normally waits for a writer, and none ever comes here. Code that
    // opened the path before checking its kind would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(dir.File("pipe.png").c_str(), 0600), 0);
    // A row sets either text or fault and leaves the other null; the loop uses text to choose
    // which checks to run.
    struct Case {
        const char* name;
        std::size_t cap;
        const char* text;   // read, or null
        const char* fault;  // a fragment of the reason otherwise
    };
    // The text of levels.json is 9 bytes long, so a cap of 9 reads it and a cap of 8 refuses it:
    // the cap itself is still allowed. An empty file is a successful read of an empty string, not
    // an error.
    for (Case c : {Case{"levels.json", 9, "[1, 2, 3]", nullptr}, Case{"empty.txt", 9, "", nullptr},
                   Case{"levels.json", 8, nullptr, "larger than the cap of 8 bytes"},
                   Case{"missing.png", 100, nullptr, "no such file"},
                   Case{"folder.png", 100, nullptr, "not a regular file"},
                   Case{"pipe.png", 100, nullptr, "not a regular file"}}) {
        SCOPED_TRACE(c.name);
        const std::string path = AssetFiles::Join(dir.Path(), c.name);
        Result<std::string> text = AssetFiles::ReadText(path, c.cap);
        // The row with cap 8 fails to read although its file exists, so it is added by hand. The
        // missing file, the folder and the pipe must all be reported as not existing.
        EXPECT_EQ(AssetFiles::Exists(path), c.text != nullptr || c.cap == 8);
        if (c.text) {
            ASSERT_TRUE(text) << text.error();
            EXPECT_EQ(*text, c.text);
            continue;
        }
        ASSERT_FALSE(text);
        EXPECT_NE(text.error().find(c.fault), std::string::npos) << text.error();
        EXPECT_NE(text.error().find(c.name), std::string::npos) << "the reason names the asset";
    }
}

// A picture's size from its first bytes: a PNG's header says it, anything else is refused.
TEST(AssetFiles, ReadsAHeadAndAPicturesSizeFromIt) {
    ScratchDir dir;
    Result<ImageBytes> png = EncodePng(Bitmap(5, 3));
    ASSERT_TRUE(png);
    const std::string picture = dir.File("picture.png");
    ScratchDir::Write(picture, std::string(png->begin(), png->end()));
    ScratchDir::Write(dir.File("short.png"), "\x89PNG");
    // At 32 bytes this is longer than the 24 that reach through the width and height of a PNG
    // header, so it has to be refused for its contents and not its length.
    ScratchDir::Write(dir.File("text.png"), "not a picture at all, only words");

    // Unlike ReadText with its cap, a head read of a longer file is no error; it returns the first
    // 8 bytes.
    Result<std::vector<std::uint8_t>> head = AssetFiles::ReadHead(picture, 8);
    ASSERT_TRUE(head) << head.error();
    EXPECT_EQ(std::vector<std::uint8_t>(png->begin(), png->begin() + 8), *head);
    Result<std::vector<std::uint8_t>> all = AssetFiles::ReadHead(dir.File("short.png"), 24);
    ASSERT_TRUE(all) << all.error();
    EXPECT_EQ(all->size(), 4u) << "a shorter file gives what it has";

    Result<PngSize> size = PictureFile::ReadSize(picture);
    ASSERT_TRUE(size) << size.error();
    // The sides differ, 5 by 3, so swapped width and height would be noticed.
    EXPECT_EQ(size->width, 5);
    EXPECT_EQ(size->height, 3);
    // Three different causes: a file that ends inside the header, one that is no PNG, and one that
    // is not there.
    for (const char* name : {"short.png", "text.png", "missing.png"}) {
        SCOPED_TRACE(name);
        Result<PngSize> refused = PictureFile::ReadSize(dir.File(name));
        ASSERT_FALSE(refused);
        EXPECT_NE(refused.error().find(name), std::string::npos) << refused.error();
    }
}

// A folder's listing names what Exists would find there, and nothing it would refuse.
TEST(AssetFiles, ListsTheRegularFilesOfAFolder) {
    ScratchDir dir;
    ScratchDir::Write(dir.File("Level1.png"), "1");
    ScratchDir::Write(dir.File("Level2.png"), "2");
    std::filesystem::create_directories(dir.File("Level3.png"));
    ASSERT_EQ(::mkfifo(dir.File("Level4.png").c_str(), 0600), 0);
    // Level5 links to a regular file and is expected in the listing, while Level6 links to nothing
    // and is not, so a link is judged by what it leads to.
    std::filesystem::create_symlink(dir.File("Level1.png"), dir.File("Level5.png"));
    std::filesystem::create_symlink(dir.File("gone.png"), dir.File("Level6.png"));
    std::optional<std::vector<std::string>> names = AssetFiles::FilesIn(dir.Path());
    ASSERT_TRUE(names);
    // A directory is read in no promised order, so the names are sorted before comparing.
    std::sort(names->begin(), names->end());
    EXPECT_EQ(*names, (std::vector<std::string>{"Level1.png", "Level2.png", "Level5.png"}));
    for (const char* name :
         {"Level1.png", "Level2.png", "Level3.png", "Level4.png", "Level5.png", "Level6.png"}) {
        const bool listed = std::find(names->begin(), names->end(), name) != names->end();
        EXPECT_EQ(listed, AssetFiles::Exists(dir.File(name))) << name;
    }
    // A folder that cannot be listed gives no value, which a caller can tell apart from an empty
    // folder's empty list.
    EXPECT_FALSE(AssetFiles::FilesIn(dir.File("missing")));
}

// A slash is added when the folder lacks one and not doubled when it has one. With no folder the
// name stays bare, because a leading slash would turn it into an absolute path.
TEST(AssetFiles, JoinsAFolderAndANameAndGivesThePackagesNameAlone) {
    EXPECT_EQ(AssetFiles::Join("/opt/tilvane/assets", "levels/Level1.png"),
              "/opt/tilvane/assets/levels/Level1.png");
    EXPECT_EQ(AssetFiles::Join("assets/", "fonts/Roboto.ttf"), "assets/fonts/Roboto.ttf");
    EXPECT_EQ(AssetFiles::Join("", "sounds/click.wav"), "sounds/click.wav");
}

TEST(AssetStream, OpensAStreamTheSdlLibrariesReadFrom) {
    ScratchDir dir;
    ScratchDir::Write(dir.File("clip.wav"), "RIFF1234");
    // On success the caller holds the stream and must end it with SDL_RWclose, as done below.
    Result<SDL_RWops*> stream = AssetStream::Open(dir.File("clip.wav"));
    ASSERT_TRUE(stream) << stream.error();
    EXPECT_EQ(SDL_RWsize(*stream), 8);
    char head[4] = {};
    // SDL_RWread counts objects, not bytes; with an object size of 1 the two are the same.
    EXPECT_EQ(SDL_RWread(*stream, head, 1, 4), 4u);
    // The four bytes have no terminating zero, so the length is passed along.
    EXPECT_EQ(std::string(head, 4), "RIFF");
    SDL_RWclose(*stream);
    EXPECT_FALSE(AssetStream::Open(dir.File("none.wav")));
    EXPECT_FALSE(AssetStream::Open(""));
}

}  // namespace
}  // namespace tv
