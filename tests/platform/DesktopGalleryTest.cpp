// The desktop gallery: a save copies the picture into an album folder through the atomic
// writer and never outside the album, copies only a PNG that is a file of its own (no link is
// followed, at the source or in the album), and answers on the main thread.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/ScratchDir.h"
#include "platform/desktop/DesktopGallery.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using test::ScratchDir;

// What the gallery copies: a PNG, told by its signature.
std::string Png(const std::string& rest) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + rest;
}

// The members depend on their order: gallery is built from pictures and queue, so it is declared
// after both and destroyed before them. The "Pictures" folder is only named here, not created; the
// first successful save has to make it along with the album.
class DesktopGalleryTest : public ::testing::Test {
protected:
    struct Outcome {
        bool saved = false;
        std::string path;
        int answers = 0;
    };
    // Saves and drains the queue; the answer must not come before.
    Outcome Save(const std::string& file, const std::string& album, const std::string& name) {
        Outcome out;
        // The callback writes to the local out by reference, so the queue must be drained before
        // this function returns. An answer arriving later would write to a variable that is gone.
        gallery.SaveToAlbum(file, album, name, [&out](bool saved, const std::string& path) {
            out.saved = saved;
            out.path = path;
            ++out.answers;
        });
        EXPECT_EQ(out.answers, 0) << "answered inside the call";
        queue.RunPending();
        return out;
    }

    ScratchDir source, pictures;
    MainThreadQueue queue;
    DesktopGallery gallery{pictures.File("Pictures"), queue};
};

TEST_F(DesktopGalleryTest, CopiesIntoTheAlbumAndASecondSaveReplacesTheCopyWhole) {
    ScratchDir::Write(source.File("art.png"), Png("first picture"));
    Outcome first = Save(source.File("art.png"), "Tilvane", "Level3.png");
    ASSERT_TRUE(first.saved);
    EXPECT_EQ(first.answers, 1);
    EXPECT_EQ(first.path, pictures.File("Pictures/Tilvane/Level3.png"));
    EXPECT_EQ(ScratchDir::Read(first.path), Png("first picture"));

    ScratchDir::Write(source.File("art.png"), Png("second picture"));
    Outcome second = Save(source.File("art.png"), "Tilvane", "Level3.png");
    ASSERT_TRUE(second.saved);
    EXPECT_EQ(second.path, first.path);
    EXPECT_EQ(ScratchDir::Read(second.path), Png("second picture"));

    // A link in the copy's place is replaced by the copy, and where it pointed stays untouched.
    fs::create_symlink(source.File("victim"), pictures.File("Pictures/Tilvane/Level4.png"));
    Outcome linked = Save(source.File("art.png"), "Tilvane", "Level4.png");
    ASSERT_TRUE(linked.saved);
    EXPECT_FALSE(fs::is_symlink(linked.path));
    EXPECT_EQ(ScratchDir::Read(linked.path), Png("second picture"));
    EXPECT_FALSE(fs::exists(source.File("victim")));

    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(pictures.File("Pictures/Tilvane")))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"Level3.png", "Level4.png"}))
        << "no temporary file is left beside the copies";
    ASSERT_EQ(gallery.Requests().size(), 3u);
    EXPECT_EQ(gallery.Requests()[1].savedPath, second.path);
}

TEST_F(DesktopGalleryTest, RefusesNamesThatLeaveTheAlbumAndSourcesThatAreNoPictureOfTheirOwn) {
    ScratchDir::Write(source.File("art.png"), Png("picture"));
    ScratchDir::Write(source.File("notes.png"), "private notes");
    ScratchDir::Write(source.File("short.png"), "\x89PNG");
    fs::create_symlink(source.File("art.png"), source.File("linked.png"));
    fs::create_symlink(source.File("notes.png"), source.File("linkedNotes.png"));
    ASSERT_EQ(mkfifo(source.File("pipe.png").c_str(), 0600), 0);
    struct Case {
        std::string file, album, name;
    };
    const Case cases[] = {
        {source.File("notes.png"), "Tilvane", "notes.png"},
        {source.File("short.png"), "Tilvane", "short.png"},
        {source.File("linked.png"), "Tilvane", "linked.png"},
        {source.File("linkedNotes.png"), "Tilvane", "linkedNotes.png"},
        {source.File("pipe.png"), "Tilvane", "pipe.png"},  // must not wait for a writer
        {source.File("art.png"), "..", "escape.png"},
        {source.File("art.png"), "Tilvane", "../escape.png"},
        {source.File("art.png"), "Tilvane/../..", "escape.png"},
        {source.File("art.png"), "", "art.png"},
        {source.File("art.png"), "Tilvane", ""},
        {source.File("missing.png"), "Tilvane", "missing.png"},
        {source.Path(), "Tilvane", "folder.png"},
    };
    for (const Case& c : cases) {
        Outcome out = Save(c.file, c.album, c.name);
        EXPECT_FALSE(out.saved) << c.album << " / " << c.name;
        EXPECT_EQ(out.answers, 1) << "a failure is answered too";
        EXPECT_EQ(out.path, "");
    }
    EXPECT_FALSE(fs::exists(pictures.File("escape.png")));
    EXPECT_FALSE(fs::exists(pictures.File("Pictures/escape.png")));
    EXPECT_FALSE(fs::exists(pictures.File("Pictures/Tilvane/missing.png")));
    EXPECT_FALSE(fs::exists(pictures.File("Pictures/Tilvane/folder.png")));
    for (const char* name : {"notes.png", "short.png", "linked.png", "linkedNotes.png", "pipe.png"})
        EXPECT_FALSE(fs::exists(pictures.File("Pictures/Tilvane/") + name)) << name;
}

// The album is the gallery's own folder: one that is a link (to a folder or to nothing yet)
// would take the copy elsewhere, so it is refused. The gallery folder itself is the player's
// choice and may be a link.
TEST_F(DesktopGalleryTest, AnAlbumThatIsALinkIsRefusedAndNothingLandsWhereItPoints) {
    ScratchDir::Write(source.File("art.png"), Png("picture"));
    ScratchDir elsewhere;
    LogCapture log;
    fs::create_directories(pictures.File("Pictures"));
    fs::create_symlink(elsewhere.Path(), pictures.File("Pictures/Tilvane"));
    fs::create_symlink(elsewhere.File("made"), pictures.File("Pictures/Dangling"));
    for (const char* album : {"Tilvane", "Dangling"}) {
        Outcome out = Save(source.File("art.png"), album, "art.png");
        EXPECT_FALSE(out.saved) << album;
        EXPECT_EQ(out.answers, 1) << album;
    }
    EXPECT_TRUE(log.Contains("Tilvane: a symbolic link, not a folder"));
    EXPECT_TRUE(fs::is_empty(elsewhere.Path())) << "the copy left its album";

    ScratchDir home;
    fs::create_symlink(pictures.File("Pictures"), home.File("Pictures"));
    DesktopGallery linkedGallery{home.File("Pictures"), queue};
    bool saved = false;
    linkedGallery.SaveToAlbum(source.File("art.png"), "Mine", "art.png",
                              [&saved](bool ok, const std::string&) { saved = ok; });
    queue.RunPending();
    EXPECT_TRUE(saved);
    EXPECT_EQ(ScratchDir::Read(pictures.File("Pictures/Mine/art.png")), Png("picture"));
}

}  // namespace
}  // namespace tv
