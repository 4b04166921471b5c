// The desktop's picture library: the PNG and JPEG files of one folder, whatever the case of
// their ending, in name order; folders, hidden files, other files and subfolders' pictures are
// left out, and a folder that is not there lists nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ScratchDir.h"
#include "platform/desktop/DesktopPictureLibrary.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using test::ScratchDir;

TEST(DesktopPictureLibrary, ListsThePicturesOfItsFolderByName) {
    ScratchDir dir;
    for (const char* name : {"zebra.PNG", "Apple.jpg", "beach.jpeg", "notes.txt", ".hidden.png",
                             "png", "Tilvane/saved.png"}) {
        fs::create_directories(fs::path(dir.File(name)).parent_path());
        ScratchDir::Write(dir.File(name), "bytes");
    }
    fs::create_directories(dir.File("folder.png"));
    DesktopPictureLibrary library(dir.Path());
    std::vector<std::string> names;
    for (const PictureLibrary::Entry& e : library.List()) {
        names.push_back(e.name);
        EXPECT_EQ(e.path, dir.File(e.name));
        EXPECT_EQ(e.bytes, 5u);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Apple.jpg", "beach.jpeg", "zebra.PNG"}));
    EXPECT_EQ(library.Where(), dir.Path());
    EXPECT_TRUE(DesktopPictureLibrary(dir.File("missing")).List().empty());
}

}  // namespace
}  // namespace tv
