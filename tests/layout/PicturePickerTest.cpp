// Opening a picture of the player's own from the draw tab, the way a player does it: the list
// of the pictures folder, a picture picked, the grid and colours chosen with the panel's
// buttons, Play. The board has the chosen size and at most the chosen colours ("all": every
// one), it resumes when the same picture is opened again with the same choice, and a finished
// one is shared and saved like any level.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "board/Game.h"
#include "creation/PicturePicker.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "library/MenuScreen.h"
#include "platform/ImageCodec.h"
#include "platform/ScratchDir.h"
#include "support/BoardPlay.h"

namespace tv::test {
namespace {

namespace fs = std::filesystem;

constexpr Rgba8 kTwelve[] = {{230, 57, 70, 255},  {241, 250, 238, 255}, {168, 218, 220, 255},
                             {69, 123, 157, 255}, {29, 53, 87, 255},    {255, 183, 3, 255},
                             {251, 133, 0, 255},  {2, 48, 71, 255},     {142, 202, 230, 255},
                             {33, 158, 188, 255}, {120, 200, 80, 255},  {90, 40, 120, 255}};

// 128 x 96 pixels of twelve colours in 16-pixel blocks.
void WriteBlocks(const std::string& path) {
    Bitmap picture(128, 96);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 128; ++x) picture.SetPixel(x, y, kTwelve[(x / 16 + y / 16 * 8) % 12]);
    Result<ImageBytes> png = EncodePng(picture);
    ScratchDir::Write(path, std::string(png->begin(), png->end()));
}

std::string Value(TestApp& app, const char* path) {
    GameObject* o = app.Find(path);
    return o ? o->GetComponent<Text>()->text : "";
}

// From the menu to the choice panel of `picture`, then the colours stepped down or up to
// `colours` ("all" past 64), then Play.
void PlayPicture(TestApp& app, const std::string& picture, const std::string& colours) {
    ASSERT_TRUE(app.Click("DrawButton"));
    app.Wait(0.5f);
    ASSERT_TRUE(app.Click("ColourAPictureButton"));
    app.Wait(0.3f);
    ASSERT_TRUE(app.Click(picture));
    app.Wait(0.3f);
    ASSERT_EQ(Value(app, "Cells/Value"), "32") << "the panel starts at 32 cells";
    for (int i = 0; i < 20 && Value(app, "Colours/Value") != colours; ++i)
        ASSERT_TRUE(app.Click(colours == "all" ? "Colours/MoreButton" : "Colours/LessButton"));
    ASSERT_EQ(Value(app, "Colours/Value"), colours);
    ASSERT_TRUE(app.Click("PlayPictureButton"));
    app.Wait(MenuScreen::kOpenSeconds);
}

TEST(PicturePickerTest, APickedPictureOf32CellsAnd8ColoursPlaysAndResumes) {
    TestApp app;
    MenuScreen menu(app);
    WriteBlocks(app.GalleryDir() + "/Blocks.png");
    ScratchDir::Write(app.GalleryDir() + "/notes.txt", "not a picture");
    fs::create_directories(app.GalleryDir() + "/Tilvane/Shared");

    PlayPicture(app, "Blocks.png", "8");
    Game& game = *Game::Instance;
    EXPECT_EQ(game.width, 32);
    EXPECT_EQ(game.height, 24);
    EXPECT_LE(game.allSwatchID, 8);
    EXPECT_GE(game.allSwatchID, 7) << "twelve colours in eight, none lost to merging";
    const std::string level = menu.gm().imgName;
    EXPECT_EQ(level.rfind("Image_blocks_png_", 0), 0u) << level;
    EXPECT_TRUE(level.ends_with("_g32c8")) << level;
    EXPECT_EQ(PicturePicker::Instance->Preview(), Bitmap()) << "the picture is let go";

    // Some cells, then back to the menu and the same choice again: the cells are still filled.
    FillCells(app, 30);
    ASSERT_TRUE(app.Click("BackButton"));
    app.Wait(1);
    WaitForTheCapture(app);
    ASSERT_TRUE(IsShown(menu.gm().MainMenu));
    PlayPicture(app, "Blocks.png", "8");
    EXPECT_EQ(menu.gm().imgName, level);
    EXPECT_EQ(Game::Instance->FilledPixelsCount, 30) << "the same picture resumes";

    // Finished: its picture is there to share and save, as for any level.
    app.Key(Key::F);
    app.Wait(3);
    WaitForTheCapture(app);
    ASSERT_TRUE(IsShown(menu.gm().LevelCompletePanel));
    ASSERT_TRUE(app.Click("LevelCompletePanel/Card/SaveToGalleryButton"));
    app.Frames(2);
    EXPECT_EQ(app.LastToast(), "Image Saved In Gallery");
    EXPECT_TRUE(fs::exists(app.GalleryDir() + "/Tilvane/" + level + ".png"));
}

TEST(PicturePickerTest, AllColoursGivesEveryColourAndAnUnreadablePictureSaysSo) {
    TestApp app;
    MenuScreen menu(app);
    WriteBlocks(app.GalleryDir() + "/Blocks.png");
    ScratchDir::Write(app.GalleryDir() + "/Broken.jpg", "not a JPEG at all");

    ASSERT_TRUE(app.Click("DrawButton"));
    app.Wait(0.5f);
    ASSERT_TRUE(app.Click("ColourAPictureButton"));
    app.Wait(0.3f);
    ASSERT_TRUE(app.Click("Broken.jpg"));
    app.Frames(2);
    EXPECT_EQ(app.LastToast(), PicturePicker::kCannotOpen);
    EXPECT_FALSE(IsShown(PicturePicker::Instance->PictureChoicePanel));
    EXPECT_TRUE(IsShown(PicturePicker::Instance->PicturesPanel));
    ASSERT_TRUE(app.Click("ClosePicturesButton"));

    PlayPicture(app, "Blocks.png", "all");
    EXPECT_EQ(Game::Instance->allSwatchID, 12);
    EXPECT_TRUE(menu.gm().imgName.ends_with("_g32call"));
}

TEST(PicturePickerTest, AnEmptyFolderSaysWhereToPutPictures) {
    TestApp app;
    MenuScreen menu(app);
    PicturePicker::Instance->btnPictures();
    app.Frames(2);
    EXPECT_TRUE(IsShown(PicturePicker::Instance->NoPicturesText));
    EXPECT_EQ(PicturePicker::Instance->PictureList->ChildCount(), 0u);
    EXPECT_EQ(PicturePicker::Instance->WhereText->text, app.GalleryDir());
}

}  // namespace
}  // namespace tv::test
