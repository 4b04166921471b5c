// Saving a drawing when its file cannot be written, what the preview and its Delete act on,
// the question Delete asks first, and fill bursts kept out of the saved picture.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "creation/EditorScreen.h"
#include "creation/PreviewCustomArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "platform/ImageCodec.h"
#include "support/TestApp.h"

namespace tv {
namespace {

using test::EditorScreen;
using test::MenuScreen;
using test::TestApp;

// Seconds given to a save to finish, whether it ends in a reload or in a refusal, before a test
// looks at the outcome.
constexpr float kCaptureAndReload = 1.5f;

// Leaves art n as a finished save would, with its file and its completed key, but does not touch
// CustomID. The caller sets that to one past the highest n, so art 0 and 1 go with CustomID 2.
void WriteArt(TestApp& app, int n) {
    Bitmap picture(30, 30);
    // The red channel tells the pictures apart: 0 for art 0, 40 for art 1. It wraps from n = 7,
    // where 280 becomes 24.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) picture.SetPixel(x, y, {uint8_t(40 * n), 90, 200, 255});
    Result<ImageBytes> png = EncodePng(picture);
    std::ofstream out(app.DataFile("CustomArt_" + std::to_string(n) + ".png"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
    app.Prefs().SetString("CustomArt_" + std::to_string(n) + "_Completed", "Yes");
}

// A file that cannot be decoded comes back as an empty Bitmap, not as a failure, so callers check
// Empty() before they compare pixels.
Bitmap ReadPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    Result<Bitmap> image = DecodePng(bytes);
    return image ? std::move(*image) : Bitmap();
}

TEST(CustomArtSave, AWriteThatFailsKeepsTheDrawingOpenTellsThePlayerAndChangesNoKey) {
    TestApp app;
    WriteArt(app, 0);
    app.Prefs().SetInt("CustomID", 1);
    // A level's key that the save has no business with; it is read again after the failure to show
    // that it was left alone.
    app.Prefs().SetString("Level3_Completed", "Yes");
    EditorScreen editor(app, 16);
    ASSERT_EQ(editor.gm().imgName, "CustomArt_1");
    // One painted cell is needed: an empty project is turned away with another message and a
    // reload, before any file is written.
    app.Tap(editor.X(4), editor.Y(4));
    // A folder where the drawing's file goes: no write can replace it.
    const std::string inTheWay = app.DataFile("CustomArt_1.png");
    ASSERT_EQ(mkdir(inTheWay.c_str(), 0755), 0);

    editor.gm().ShowLastSavedImage();
    app.Wait(kCaptureAndReload);
    // This has to stop the test on failure, because a reload replaces the screen that the checks
    // below reach through editor and gm.
    ASSERT_FALSE(EditorScreen::Reloaded()) << "the drawing stays in the editor";
    EXPECT_EQ(app.Prefs().GetInt("CustomID"), 1);
    EXPECT_FALSE(app.Prefs().HasKey("CustomArt_1_Completed"));
    EXPECT_EQ(app.Prefs().GetInt("PreviewImg"), 0);
    EXPECT_EQ(app.LastToast(), "Your drawing could not be saved");
    GameManager& gm = editor.gm();
    EXPECT_EQ(gm.imgName, "CustomArt_1");
    // The drawing still counts as unsaved, so the back action would still ask about it and a
    // second save is accepted.
    EXPECT_TRUE(gm._canSaveCustom);
    EXPECT_TRUE(editor.Cell(4, 4)._isFilled);
    for (const ObjRef* shown :
         {&gm.DrawingColorPicker, &gm.BackButton, &gm.CustomSaveButtonGP, &gm.SettingsButton})
        EXPECT_TRUE(IsShown(*shown)) << (*shown)->Name();
    EXPECT_FALSE(IsShown(gm.SavingText));
    EXPECT_FALSE(gm._saveThumbnail);
    EXPECT_TRUE(editor.Cell(9, 9).gameObject()->ActiveSelf()) << "unpainted cells come back";
    EXPECT_TRUE(std::filesystem::is_regular_file(app.DataFile("CustomArt_0.png")));
    EXPECT_EQ(app.Prefs().GetString("Level3_Completed"), "Yes");

    // Once the way is clear the same drawing saves under the same number and is previewed.
    std::filesystem::remove(inTheWay);
    gm.ShowLastSavedImage();
    app.Wait(kCaptureAndReload);
    ASSERT_TRUE(EditorScreen::Reloaded());
    EXPECT_EQ(app.Prefs().GetInt("CustomID"), 2);
    EXPECT_EQ(app.Prefs().GetString("CustomArt_1_Completed"), "Yes");
    EXPECT_TRUE(std::filesystem::is_regular_file(inTheWay));
    // The reload made a new manager, so it is looked up again; gm belongs to the screen before it.
    GameManager& after = *GameManager::Instance;
    EXPECT_TRUE(IsShown(after.CustomPreviewPanel));
    EXPECT_EQ(after.imgName, "CustomArt_1");
}

TEST(CustomArtSave, DeleteActsOnTheArtThePreviewShowsAndNeverOnALevel) {
    TestApp app;
    WriteArt(app, 0);
    WriteArt(app, 1);
    app.Prefs().SetInt("CustomID", 2);
    app.Prefs().SetString("Level3_Completed", "Yes");
    MenuScreen menu(app);
    GameManager& gm = menu.gm();
    gm.MyWorkContainer_Completed->FindChild("CustomArt_0")
        ->GetComponent<PreviewCustomArt>()
        ->btnPreview();
    // The preview is on CustomArt_0 while imgName says Level3. Deleting must follow the preview:
    // CustomArt_0 loses its file and its key turns to "No", and Level3 keeps "Yes".
    gm.imgName = "Level3";  // whatever else renames the level meanwhile
    gm.DeleteCustomArt();
    app.Frames(2);
    EXPECT_FALSE(std::filesystem::exists(app.DataFile("CustomArt_0.png")));
    EXPECT_EQ(app.Prefs().GetString("CustomArt_0_Completed"), "No");
    EXPECT_EQ(app.Prefs().GetString("Level3_Completed"), "Yes");

    // Without a preview a name that is not custom art deletes nothing.
    GameManager& fresh = *GameManager::Instance;
    fresh.imgName = "Level3";
    // Gives a wrong delete something to remove. Only the file's existence matters, and the
    // temporary stream closes it before the delete runs.
    std::ofstream(app.DataFile("Level3.png")) << "a thumbnail";
    fresh.DeleteCustomArt();
    app.Frames(2);
    EXPECT_TRUE(std::filesystem::exists(app.DataFile("Level3.png")));
    EXPECT_EQ(app.Prefs().GetString("Level3_Completed"), "Yes");
    EXPECT_TRUE(std::filesystem::exists(app.DataFile("CustomArt_1.png")));
}

TEST(CustomArtSave, DeleteAsksOnceAndOnlyTheAnswerDeletes) {
    TestApp app;
    WriteArt(app, 0);
    app.Prefs().SetInt("CustomID", 1);
    MenuScreen menu(app);
    // Each click needs the panel opened by the one before, so a missing button ends the test
    // there.
    ASSERT_TRUE(app.Click("MyWorkButton"));
    ASSERT_TRUE(app.Click("CompletedTab"));
    ASSERT_TRUE(app.Click("CustomArt_0"));
    ASSERT_TRUE(app.Click("DeleteArtButton"));
    app.Frames(2);
    EXPECT_TRUE(std::filesystem::exists(app.DataFile("CustomArt_0.png"))) << "only asked";
    ASSERT_TRUE(app.Click("KeepArtButton"));
    app.Frames(2);
    EXPECT_TRUE(IsShown(menu.gm().CustomPreviewPanel)) << "back on the preview";
    EXPECT_TRUE(std::filesystem::exists(app.DataFile("CustomArt_0.png")));

    // Asked again straight from the preview that the refusal returned to, without reopening the
    // tile.
    ASSERT_TRUE(app.Click("DeleteArtButton"));
    ASSERT_TRUE(app.Click("ConfirmDeleteArtButton"));
    app.Frames(2);
    EXPECT_FALSE(std::filesystem::exists(app.DataFile("CustomArt_0.png")));
    EXPECT_EQ(app.Prefs().GetString("CustomArt_0_Completed"), "No");
    EXPECT_TRUE(IsShown(GameManager::Instance->MyWorkPanel_Completed));
}

// The picture a save writes of three painted cells, saved `after` seconds after the last one.
Bitmap SavedAfter(float after) {
    // Each call has its own app, so both runs draw on a fresh grid and save as CustomArt_0.
    TestApp app;
    EditorScreen editor(app, 16);
    editor.dm().CurentColor = {0.1f, 0.6f, 0.2f, 1};
    for (int x : {5, 6, 7}) app.Tap(editor.X(x), editor.Y(8));
    if (after > 0) app.Wait(after);
    // Shows that the two runs really differ: at least three bursts in the air when saved at once,
    // none after the wait. Otherwise equal pictures would prove nothing.
    const size_t flying = app.GetWorld().FindAllWithTag("ColorBlast").size();
    if (after > 0)
        EXPECT_EQ(flying, 0u);
    else
        EXPECT_GE(flying, 3u) << "one burst a painted cell, still flying";
    editor.gm().ShowLastSavedImage();
    app.Wait(kCaptureAndReload);
    EXPECT_TRUE(EditorScreen::Reloaded());
    return ReadPng(app.DataFile("CustomArt_0.png"));
}

TEST(CustomArtSave, BurstsStillFlyingStayOutOfTheSavedPicture) {
    const Bitmap quick = SavedAfter(0);
    const Bitmap settled = SavedAfter(1.0f);
    // Two unreadable files would also compare as equal, with no pixels to differ. A picture that
    // is not empty, plus equal sizes, rules that out and keeps the loop inside both bitmaps.
    ASSERT_FALSE(quick.Empty());
    ASSERT_EQ(quick.Width(), settled.Width());
    ASSERT_EQ(quick.Height(), settled.Height());
    // Differences are summed and checked once, so a stray burst gives one failure with a pixel
    // count instead of one for each pixel.
    int differing = 0;
    for (int y = 0; y < quick.Height(); ++y)
        for (int x = 0; x < quick.Width(); ++x)
            differing += quick.GetPixel(x, y) != settled.GetPixel(x, y);
    EXPECT_EQ(differing, 0) << "saved at once, the picture is the one saved when all is still";
}

}  // namespace
}  // namespace tv
