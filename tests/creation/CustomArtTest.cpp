// Custom art end to end on the real main screen: saving a drawing (the capture, the keys, the
// reload and the preview that opens by itself), saving nothing, discarding, the My Work
// listing, the preview panel, and deletion with the reload onto My Work's completed list.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "creation/EditorFront.h"
#include "creation/EditorScreen.h"
#include "creation/PreviewCustomArt.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/CustomArtList.h"
#include "library/MenuScreen.h"
#include "platform/ImageCodec.h"
#include "support/TestApp.h"

namespace tv {
namespace {

using test::EditorScreen;
using test::MenuScreen;
using test::TestApp;

constexpr float kCaptureAndReload = 1.5f;

Bitmap ReadPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    Result<Bitmap> image = DecodePng(bytes);
    return image ? std::move(*image) : Bitmap();
}

// Saved art as the capture leaves it: its file and its completed key.
void StoreArt(TestApp& app, int n, bool file, bool completed) {
    const std::string name = "CustomArt_" + std::to_string(n);
    if (file) {
        Bitmap picture(40, 60);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 40; ++x) picture.SetPixel(x, y, {uint8_t(n * 60), 120, 200, 255});
        Result<ImageBytes> png = EncodePng(picture);
        std::ofstream out(app.DataFile(name + ".png"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
    }
    if (completed) app.Prefs().SetString(name + "_Completed", "Yes");
}

TEST(CustomArtTest, TheFirstSaveWritesTheArtAndPreviewsItAfterTheReload) {
    TestApp app;
    EditorScreen editor(app, 16);
    editor.dm().CurentColor = {1, 0, 0, 1};
    app.Tap(editor.X(3), editor.Y(3));
    const float px = editor.X(3), py = editor.Y(3), ex = editor.X(10), ey = editor.Y(10);
    editor.gm().ShowLastSavedImage();
    app.Wait(kCaptureAndReload);
    ASSERT_TRUE(EditorScreen::Reloaded());

    EXPECT_EQ(app.Prefs().GetString("CustomArt_0_Completed"), "Yes");
    EXPECT_EQ(app.Prefs().GetInt("CustomID"), 1);
    EXPECT_EQ(app.Prefs().GetInt("PreviewImg"), 0);
    EXPECT_TRUE(app.Analytics().Contains("Custom_Level_Saved", "Level_Complete"));
    GameManager& gm = *GameManager::Instance;
    EXPECT_EQ(gm.imgName, "CustomArt_0");
    EXPECT_TRUE(IsShown(gm.CustomPreviewPanel));
    EXPECT_EQ(MenuScreen::Entries(gm.MyWorkContainer_Completed).back(), "CustomArt_0");

    // Only the painted cell over the editor's backdrop, opaque: the capture is
    // the 900-unit square about the grid, 450 pixels on this screen, centred on it.
    const Bitmap art = ReadPng(app.DataFile("CustomArt_0.png"));
    ASSERT_EQ(art.Width(), 450);
    ASSERT_EQ(art.Height(), 450);
    const auto inArt = [](float screen, float middle) { return int(screen - (middle - 225)); };
    // The whole cell, not only its middle: the fill burst of the tap, still flying when the
    // save came, is no part of the picture.
    int notRed = 0;
    for (int dy = -9; dy <= 9; ++dy)
        for (int dx = -9; dx <= 9; ++dx) {
            const Rgba8 painted = art.GetPixel(inArt(px, 270) + dx, inArt(py, 480) + dy);
            notRed += painted.r != 255 || painted.g != 0 || painted.b != 0 || painted.a != 255;
        }
    EXPECT_EQ(notRed, 0) << "pixels of the painted cell that are not its colour";
    // An unpainted cell's middle and the line along its left edge: backdrop alone.
    for (float dx : {0.0f, -11.5f}) {
        const Rgba8 empty = art.GetPixel(inArt(ex + dx, 270), inArt(ey, 480));
        EXPECT_EQ(empty.r, 231) << dx;
        EXPECT_EQ(empty.g, 231) << dx;
        EXPECT_EQ(empty.a, 255) << dx;
    }
}

TEST(CustomArtTest, NothingToSaveOrDiscardingWritesNothingAndTheNumberIsReused) {
    for (bool discard : {false, true}) {
        SCOPED_TRACE(discard);
        TestApp app;
        EditorScreen editor(app, 32);
        if (discard) app.Tap(editor.X(1), editor.Y(1));
        if (discard)
            editor.gm().btnCancelCustomImage();
        else
            editor.gm().ShowLastSavedImage();
        app.Frames(2);
        EXPECT_TRUE(EditorScreen::Reloaded());
        if (!discard) {
            EXPECT_EQ(app.LastToast(), "Cannot save empty project");
        }
        EXPECT_TRUE(app.Analytics().Contains("Custom_Level_Not_Saved", "Level_Complete"));
        EXPECT_FALSE(app.Prefs().HasKey("CustomID"));
        EXPECT_FALSE(std::filesystem::exists(app.DataFile("CustomArt_0.png")));
        editor.Open(16);
        EXPECT_EQ(editor.gm().imgName, "CustomArt_0");
    }
}

// Every drawing has a title of its own, the same on its tile, in its preview and on the share
// sheet; the names a player never sees map to a plain fallback.
TEST(CustomArtTest, EachDrawingIsTitledApartAndAlikeEverywhere) {
    TestApp app;
    for (int n : {0, 1, 11}) StoreArt(app, n, true, true);
    app.Prefs().SetInt("CustomID", 12);
    MenuScreen menu(app);
    GameManager& gm = menu.gm();
    struct Case {
        const char* art;
        const char* title;
    };
    for (const Case c : {Case{"CustomArt_0", "Drawing 1"}, Case{"CustomArt_1", "Drawing 2"},
                         Case{"CustomArt_11", "Drawing 12"}}) {
        SCOPED_TRACE(c.art);
        GameObject* tile = gm.MyWorkContainer_Completed->FindChild(c.art);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->FindChild("Title")->GetComponent<Text>()->text, c.title);
        tile->GetComponent<PreviewCustomArt>()->btnPreview();
        EXPECT_EQ(gm.Editor().CustomPreviewTitle->text, c.title);
        gm.btnClosePreviewPanel();
    }
    for (const char* odd : {"CustomArt_", "CustomArt_x", "Level3", "CustomArt_99999999999"})
        EXPECT_EQ(CustomArtList::Title(odd), "My drawing") << odd;
}

TEST(CustomArtTest, MyWorkListsSavedArtWithItsFileAndDeletingReturnsToTheList) {
    TestApp app;
    StoreArt(app, 0, true, true);
    StoreArt(app, 1, true, true);
    StoreArt(app, 2, true, true);
    StoreArt(app, 3, false, true);  // its file went missing
    StoreArt(app, 4, true, false);  // never completed
    app.Prefs().SetInt("CustomID", 5);
    MenuScreen menu(app);
    auto completed = MenuScreen::Entries(menu.gm().MyWorkContainer_Completed);
    ASSERT_GE(completed.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(completed.end() - 3, completed.end()),
              (std::vector<std::string>{"CustomArt_0", "CustomArt_1", "CustomArt_2"}));

    // The tile opens the preview on its art; closing it goes back to My Work's completed list.
    GameObject* tile = menu.gm().MyWorkContainer_Completed->FindChild("CustomArt_1");
    tile->GetComponent<PreviewCustomArt>()->btnPreview();
    EXPECT_EQ(menu.gm().imgName, "CustomArt_1");
    EXPECT_TRUE(IsShown(menu.gm().CustomPreviewPanel));
    EXPECT_TRUE(menu.gm().CustomPreviewImg->sprite.IsValid());
    menu.gm().btnClosePreviewPanel();
    EXPECT_TRUE(menu.gm().imgName.empty());
    EXPECT_FALSE(IsShown(menu.gm().CustomPreviewPanel));
    EXPECT_TRUE(IsShown(menu.gm().MyWorkPanel_Completed));

    tile->GetComponent<PreviewCustomArt>()->btnPreview();
    menu.gm().DeleteCustomArt();
    app.Frames(2);
    EXPECT_FALSE(std::filesystem::exists(app.DataFile("CustomArt_1.png")));
    EXPECT_EQ(app.Prefs().GetString("CustomArt_1_Completed"), "No");
    EXPECT_EQ(app.Prefs().GetInt("DeleteArt"), 0);
    EXPECT_EQ(app.Prefs().GetInt("CustomID"), 5);
    EXPECT_TRUE(app.Analytics().Contains("Custom_Level_Deleted", "Custom_Level_Delete"));
    GameManager& gm = *GameManager::Instance;
    EXPECT_TRUE(IsShown(gm.MyWorkPanel_Completed));
    completed = MenuScreen::Entries(gm.MyWorkContainer_Completed);
    EXPECT_EQ(std::vector<std::string>(completed.end() - 2, completed.end()),
              (std::vector<std::string>{"CustomArt_0", "CustomArt_2"}));
    EXPECT_EQ(std::count(completed.begin(), completed.end(), "CustomArt_1"), 0);

    // Deleting art whose file is already gone only updates the key and the flag.
    gm.imgName = "CustomArt_3";
    gm.DeleteCustomArt();
    app.Frames(2);
    EXPECT_EQ(app.Prefs().GetString("CustomArt_3_Completed"), "No");
    EXPECT_TRUE(IsShown(GameManager::Instance->MyWorkPanel_Completed));
}

}  // namespace
}  // namespace tv
