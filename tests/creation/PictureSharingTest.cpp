// Sharing a picture or the app and saving a picture to the gallery, from the completion card,
// the custom art preview and the daily event preview: the file each level kind hands over, the
// analytics event, the share text, the log lines, and a gallery toast that follows what really
// happened (a failed save says so and marks nothing).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calendar/CalendarScreen.h"
#include "common/AppAddresses.h"
#include "creation/PictureSharing.h"
#include "creation/PreviewCustomArt.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollRect.h"
#include "library/MenuScreen.h"
#include "platform/ImageCodec.h"
#include "platform/Log.h"
#include "platform/ScratchDir.h"
#include "support/BoardPlay.h"
#include "support/TestApp.h"

namespace tv::test {
namespace {

namespace fs = std::filesystem;

// Builds an 8 by 8 picture of one colour and returns its PNG bytes, or an empty string when
// encoding fails. The colour argument gives a test two files that differ, so it can tell which one
// ended up in the gallery.
std::string Png(Rgba8 colour = {200, 90, 40, 255}) {
    Bitmap picture(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) picture.SetPixel(x, y, colour);
    Result<ImageBytes> png = EncodePng(picture);
    return png ? std::string(png->begin(), png->end()) : std::string();
}

// Looks through the whole list of recorded events, so a match says the event was sent at some
// point, not when or how often. Name and type must match on the same event.
bool Sent(const TestApp& app, const std::string& name, const std::string& type) {
    for (const AnalyticsEvent& e : app.Analytics().Events())
        if (e.name == name && e.type == type) return true;
    return false;
}

TEST(PictureSharingTest, EachKindOfLevelHandsOverItsOwnFileUnderItsOwnEvent) {
    TestApp app;
    MenuScreen menu(app);
    GameManager& gm = menu.gm();
    // The level goes into imgName, the file is the name expected in the data directory, and the
    // event is the analytics name.
    struct Case {
        const char* level;
        const char* file;
        const char* event;
    };
    // The event name is not built one way: Level2 gives Level_2_Shared with an added underscore,
    // CustomArt_0 loses its number, and the daily event and image levels keep their whole name
    // between Level_ and _Shared. ServerLevel3 also differs in its file, which carries _Edit.
    const Case cases[] = {
        {"Level2", "Level2.png", "Level_2_Shared"},
        {"ServerLevel3", "ServerLevel3_Edit.png", "Server_Level_3_Shared"},
        {"CustomArt_0", "CustomArt_0.png", "Custom_Level_Shared"},
        {"Event_7_Mar_2024", "Event_7_Mar_2024.png", "Level_Event_7_Mar_2024_Shared"},
        {"Image_cat_png_0123abcd_g32c8", "Image_cat_png_0123abcd_g32c8.png",
         "Level_Image_cat_png_0123abcd_g32c8_Shared"},
    };
    for (const Case& c : cases) {
        ScratchDir::Write(app.DataFile(c.file), Png());
        // Made anew for each case, so the share result looked for below cannot be one logged for
        // an earlier level.
        LogCapture log;
        gm.imgName = c.level;
        gm.btnShare();
        app.Frames(2);
        // The share sheet keeps its earlier shares, so the newest one is at the back.
        const ShareSheet::Content& shared = app.Desktop().shareSheet.Shared().back();
        EXPECT_EQ(shared.filePath, app.DataFile(c.file)) << c.level;
        EXPECT_EQ(shared.subject, "Tilvane");
        EXPECT_EQ(shared.text, "Play and share!");
        EXPECT_EQ(shared.url, AppAddresses::StorePage());
        EXPECT_TRUE(Sent(app, c.event, "Level_Shared")) << c.level;
        EXPECT_TRUE(log.Contains("Share result: Shared, selected app: file")) << c.level;
        // The desktop share leaves a copy under Tilvane/Shared, and its bytes must equal those of
        // the source.
        EXPECT_EQ(ScratchDir::Read(app.GalleryDir() + "/Tilvane/Shared/" + c.file), Png());
    }

    // The app: its icon, the same texts, no event.
    const size_t events = app.Analytics().Events().size();
    // The count was taken after the five level shares, so an event sent for the app would make it
    // differ. imgName still holds the last level here, and the shared file must be the icon all
    // the same.
    gm.btnShareApp();
    app.Frames(2);
    EXPECT_EQ(app.Desktop().shareSheet.Shared().back().filePath,
              app.DataFile(PictureSharing::kIconFile));
    EXPECT_EQ(app.Analytics().Events().size(), events);
    const std::string iconBytes = ScratchDir::Read(app.DataFile("AppIcon.png"));
    // DecodePng takes unsigned bytes while the file was read into a string, hence the cast. The
    // span does not own the bytes, so iconBytes has to stay alive during the call.
    Result<Bitmap> icon = DecodePng(
        std::span(reinterpret_cast<const std::uint8_t*>(iconBytes.data()), iconBytes.size()));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Width(), 640);
}

TEST(PictureSharingTest, TheGalleryToastFollowsTheSaveAndOnlyARealSaveMarksThePicture) {
    TestApp app;
    MenuScreen menu(app);
    GameManager& gm = menu.gm();
    const std::string album = app.GalleryDir() + "/Tilvane/";
    // Presses the gallery button for one level and returns the toast seen two frames later. It
    // changes imgName and may leave a saved mark in the preferences, so the order of the calls
    // below matters.
    auto save = [&](const std::string& level) {
        gm.imgName = level;
        gm.btnSaveToGallery();
        app.Frames(2);
        return app.LastToast();
    };

    // Missing picture: nothing saved, said so, not marked.
    LogCapture log;
    EXPECT_EQ(save("Level2"), "Could not save the picture");
    // The fragment keeps the space after False; in the line for a successful save the path of the
    // saved file stands there.
    EXPECT_TRUE(log.Contains("Media save result: False "));
    EXPECT_FALSE(app.Prefs().HasKey("Level2_Saved"));

    ScratchDir::Write(app.DataFile("Level2.png"), Png());
    EXPECT_EQ(save("Level2"), "Image Saved In Gallery");
    EXPECT_TRUE(log.Contains("Media save result: True " + album + "Level2.png"));
    EXPECT_EQ(app.Prefs().GetString("Level2_Saved"), "Yes");
    EXPECT_EQ(ScratchDir::Read(album + "Level2.png"), Png());
    // A second colour makes the overwrite visible: with the same bytes, a skipped second save
    // would leave the album looking just as it should.
    ScratchDir::Write(app.DataFile("Level2.png"), Png({10, 20, 30, 255}));
    // The toast changes because Level2_Saved was set by the save before, yet the album must now
    // hold the new picture.
    EXPECT_EQ(save("Level2"), "Image Already Saved") << "the second save runs too";
    EXPECT_EQ(ScratchDir::Read(album + "Level2.png"), Png({10, 20, 30, 255}));

    // A downloaded level saves its capture under the level's own name.
    ScratchDir::Write(app.DataFile("ServerLevel5_Edit.png"), Png());
    // The source is ServerLevel5_Edit.png, but the album's copy drops the _Edit.
    EXPECT_EQ(save("ServerLevel5"), "Image Saved In Gallery");
    EXPECT_TRUE(fs::exists(album + "ServerLevel5.png"));

    // The art's file replaced by a link (to a text, or to a picture elsewhere) is not followed.
    ScratchDir elsewhere;
    ScratchDir::Write(elsewhere.File("notes.txt"), "private notes");
    // The second target is a valid PNG, so the refusal has to come from the link itself and not
    // from contents that fail to decode.
    ScratchDir::Write(elsewhere.File("photo.png"), Png());
    fs::create_symlink(elsewhere.File("notes.txt"), app.DataFile("CustomArt_1.png"));
    fs::create_symlink(elsewhere.File("photo.png"), app.DataFile("CustomArt_2.png"));
    for (const char* name : {"CustomArt_1", "CustomArt_2"}) {
        EXPECT_EQ(save(name), "Could not save the picture") << name;
        EXPECT_FALSE(fs::exists(album + name + ".png")) << name;
        EXPECT_FALSE(app.Prefs().HasKey(std::string(name) + "_Saved")) << name;
    }

    // An album that cannot be made (a file in its place): the picture is there, the save fails.
    fs::remove_all(album);
    // A plain file now holds the name the album folder needs. Level7.png is written as a good
    // source, which leaves the destination as the cause of the failure.
    ScratchDir::Write(app.GalleryDir() + "/Tilvane", "in the way");
    ScratchDir::Write(app.DataFile("Level7.png"), Png());
    EXPECT_EQ(save("Level7"), "Could not save the picture");
    EXPECT_FALSE(app.Prefs().HasKey("Level7_Saved"));
}

// The buttons a player presses, in each of the three places that show a picture.
TEST(PictureSharingTest, TheCompletionCardAndTheArtPreviewShareWhatTheyShow) {
    TestApp app;
    MenuScreen menu(app);
    ASSERT_TRUE(app.Click("Level3"));
    app.Wait(MenuScreen::kOpenSeconds);
    app.Key(Key::F);
    app.Wait(3);
    // The buttons below hand over Level3.png, so the capture has to be finished before they are
    // pressed.
    WaitForTheCapture(app);
    ASSERT_TRUE(IsShown(menu.gm().LevelCompletePanel));
    ASSERT_TRUE(app.Click("LevelCompletePanel/Card/ShareButton"));
    ASSERT_TRUE(app.Click("LevelCompletePanel/Card/SaveToGalleryButton"));
    ASSERT_TRUE(app.Click("LevelCompletePanel/Card/ShareAppButton"));
    app.Frames(2);
    // This refers to the share sheet's own list, not a copy, which is why entries 2 and 3 can be
    // read through it after the relaunch.
    const auto& shared = app.Desktop().shareSheet.Shared();
    // Three buttons were pressed but two shares are expected, since saving to the gallery does not
    // pass through the share sheet.
    ASSERT_EQ(shared.size(), 2u);
    EXPECT_EQ(shared[0].filePath, app.DataFile("Level3.png"));
    EXPECT_EQ(shared[1].filePath, app.DataFile("AppIcon.png"));
    EXPECT_TRUE(Sent(app, "Level_3_Shared", "Level_Shared"));
    EXPECT_TRUE(fs::exists(app.GalleryDir() + "/Tilvane/Level3.png"));
    EXPECT_EQ(app.Prefs().GetString("Level3_Saved"), "Yes");

    ScratchDir::Write(app.DataFile("CustomArt_0.png"), Png());
    app.Prefs().SetString("CustomArt_0_Completed", "Yes");
    app.Prefs().SetInt("CustomID", 1);
    // The picture and both preferences are in place before the relaunch, and the art is then
    // looked up among the completed works.
    menu.Relaunch();
    GameManager& gm = *GameManager::Instance;
    gm.MyWorkContainer_Completed->FindChild("CustomArt_0")
        ->GetComponent<PreviewCustomArt>()
        ->btnPreview();
    app.Frames(2);
    ASSERT_TRUE(app.Click("ShareArtButton"));
    ASSERT_TRUE(app.Click("GalleryArtButton"));
    ASSERT_TRUE(app.Click("ShareAppArtButton"));
    app.Frames(2);
    ASSERT_EQ(shared.size(), 4u);
    EXPECT_EQ(shared[2].filePath, app.DataFile("CustomArt_0.png"));
    EXPECT_EQ(shared[3].filePath, app.DataFile("AppIcon.png"));
    EXPECT_TRUE(Sent(app, "Custom_Level_Shared", "Level_Shared"));
    EXPECT_EQ(ScratchDir::Read(app.GalleryDir() + "/Tilvane/CustomArt_0.png"), Png());
    // The app's share was pressed last, so its toast, naming the Shared folder, replaces the one
    // from the gallery save.
    EXPECT_EQ(app.LastToast(), "Picture saved in " + app.GalleryDir() + "/Tilvane/Shared");
}

TEST(PictureSharingTest, TheDailyEventPreviewSharesTheEventsPictureOnceItShows) {
    CalendarScreen screen{"2024-03-10"};
    TestApp& app = screen.app;
    EXPECT_EQ(app.Find("DailyEventShareButtons/ShareButton"), nullptr) << "nothing to share yet";
    CalendarScreen::WritePicture(app.DataFile("Event_7_Mar_2024.png"));
    // Climbs from the preview through its parents and sets the vertical position of any ScrollRect
    // on the way to 1, then gives the screen a frame before the event is clicked.
    for (GameObject* o = screen.gm().DailyEventPreviewMain.Get(); o; o = o->Parent())
        if (auto* scroll = o->GetComponent<ScrollRect>()) scroll->SetVerticalNormalizedPosition(1);
    app.Frames(1);
    ASSERT_TRUE(app.Click("Event_7_Mar_2024"));
    app.Wait(0.3f);
    ASSERT_TRUE(app.Click("DailyEventShareButtons/ShareButton"));
    ASSERT_TRUE(app.Click("DailyEventShareButtons/SaveToGalleryButton"));
    ASSERT_TRUE(app.Click("DailyEventShareButtons/ShareAppButton"));
    app.Frames(2);
    const auto& shared = app.Desktop().shareSheet.Shared();
    // As on the completion card, the level and the app reach the share sheet and the gallery save
    // does not.
    ASSERT_EQ(shared.size(), 2u);
    EXPECT_EQ(shared[0].filePath, app.DataFile("Event_7_Mar_2024.png"));
    EXPECT_TRUE(Sent(app, "Level_Event_7_Mar_2024_Shared", "Level_Shared"));
    EXPECT_TRUE(fs::exists(app.GalleryDir() + "/Tilvane/Event_7_Mar_2024.png"));
    EXPECT_EQ(app.Prefs().GetString("Event_7_Mar_2024_Saved"), "Yes");
}

}  // namespace
}  // namespace tv::test
