// The preview panel's gallery button with the data directory as a stranger may leave it: the
// art's file replaced by a link must not carry what the link points to into the gallery.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "creation/PreviewActions.h"
#include "library/MenuScreen.h"
#include "platform/ImageCodec.h"
#include "platform/ScratchDir.h"
#include "support/TestApp.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using test::ScratchDir;
using test::TestApp;

std::string Png() {
    Result<ImageBytes> png = EncodePng(Bitmap(4, 4));
    return png ? std::string(png->begin(), png->end()) : std::string();
}

TEST(PreviewActionsTest, TheArtGoesToTheGalleryButALinkInItsPlaceIsNotFollowed) {
    TestApp app;
    test::MenuScreen menu(app);
    ScratchDir elsewhere;
    const std::string album = app.GalleryDir() + "/" + PreviewActions::kAlbum;

    ScratchDir::Write(app.DataFile("CustomArt_0.png"), Png());
    PreviewActions::SaveToGallery("CustomArt_0");
    app.Frames(1);
    EXPECT_EQ(ScratchDir::Read(album + "/CustomArt_0.png"), Png());
    EXPECT_EQ(app.LastToast(), "Saved to gallery");

    // A text file, and a real picture, each behind a link in the art's place.
    ScratchDir::Write(elsewhere.File("notes.txt"), "private notes");
    ScratchDir::Write(elsewhere.File("photo.png"), Png());
    fs::create_symlink(elsewhere.File("notes.txt"), app.DataFile("CustomArt_1.png"));
    fs::create_symlink(elsewhere.File("photo.png"), app.DataFile("CustomArt_2.png"));
    for (const char* name : {"CustomArt_1", "CustomArt_2"}) {
        PreviewActions::SaveToGallery(name);
        app.Frames(1);
        EXPECT_FALSE(fs::exists(album + "/" + name + ".png")) << name;
    }
    EXPECT_EQ(app.Desktop().gallery.Requests().size(), 1u) << "a link is no art to hand over";
}

}  // namespace
}  // namespace tv
