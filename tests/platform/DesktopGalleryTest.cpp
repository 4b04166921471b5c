// The desktop gallery: a save copies the picture into an album folder, never over an existing
// file and never outside the album, and answers on the main thread.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/MainThreadQueue.h"
#include "platform/ScratchDir.h"
#include "platform/desktop/DesktopGallery.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using test::ScratchDir;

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

// A taken name gets the first free number, counted from 2 and placed before the extension. Each
// result is read back, so both the reported path and the copied bytes are checked.
TEST_F(DesktopGalleryTest, CopiesIntoTheAlbumAndNumbersATakenNameInsteadOfOverwriting) {
    ScratchDir::Write(source.File("art.png"), "first picture");
    Outcome first = Save(source.File("art.png"), "Tilvane", "Level3.png");
    ASSERT_TRUE(first.saved);
    EXPECT_EQ(first.answers, 1);
    EXPECT_EQ(first.path, pictures.File("Pictures/Tilvane/Level3.png"));
    EXPECT_EQ(ScratchDir::Read(first.path), "first picture");

    ScratchDir::Write(source.File("art.png"), "second picture");
    // The link points at a file that does not exist. A check that follows links would take "Level3
    // (2).png" for free, and the copy would then create victim outside the album. Counting the
    // link itself as taken moves the save on to "(3)".
    fs::create_symlink(source.File("victim"), pictures.File("Pictures/Tilvane/Level3 (2).png"));
    Outcome second = Save(source.File("art.png"), "Tilvane", "Level3.png");
    ASSERT_TRUE(second.saved);
    EXPECT_EQ(second.path, pictures.File("Pictures/Tilvane/Level3 (3).png"))
        << "a link in the way is a taken name too, and is not followed";
    EXPECT_EQ(ScratchDir::Read(first.path), "first picture") << "the first copy is kept";
    EXPECT_EQ(ScratchDir::Read(second.path), "second picture");
    EXPECT_FALSE(fs::exists(source.File("victim")));

    Outcome plain = Save(source.File("art.png"), "Tilvane", "README");
    EXPECT_EQ(Save(source.File("art.png"), "Tilvane", "README").path,
              pictures.File("Pictures/Tilvane/README (2)"))
        << "a name without an extension gets its number at the end";
    EXPECT_TRUE(plain.saved);
    // Four saves have run, including the one made inside the expectation above, and each is
    // recorded in order. Index 1 is therefore the second Level3.png save, whose record holds the
    // numbered path and not the name asked for.
    ASSERT_EQ(gallery.Requests().size(), 4u);
    EXPECT_EQ(gallery.Requests()[1].savedPath, second.path);
}

TEST_F(DesktopGalleryTest, RefusesNamesThatLeaveTheAlbumAndSourcesThatCannotBeRead) {
    ScratchDir::Write(source.File("art.png"), "picture");
    struct Case {
        std::string file, album, name;
    };
    // The first three rows would climb out of the album: ".." and "Tilvane/../.." both lead to the
    // folder that holds Pictures, and "../escape.png" leads to Pictures itself. The next two leave
    // the album or the name empty. The last two have a good target but a source that is absent or
    // is a folder.
    const Case cases[] = {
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
    // These two paths are where the climbing names above would have landed, so a save that
    // reported failure but still wrote the file would be caught.
    EXPECT_FALSE(fs::exists(pictures.File("escape.png")));
    EXPECT_FALSE(fs::exists(pictures.File("Pictures/escape.png")));
    // A source that cannot be read must not leave an empty or partial file under the wanted name.
    EXPECT_FALSE(fs::exists(pictures.File("Pictures/Tilvane/missing.png")));
    EXPECT_FALSE(fs::exists(pictures.File("Pictures/Tilvane/folder.png")));
}

}  // namespace
}  // namespace tv
