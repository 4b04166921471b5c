// The photo mode: a picture camera from the create button to a 50 x 50 board that resumes,
// the capture controls' rules on a feed of the test's own, the density slider, the capture's
// file, and the ways building the board can fail.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "board/Game.h"
#include "board/Pixel.h"
#include "creation/CameraCapture.h"
#include "creation/PhotoMode.h"
#include "creation/PixelateImageEffect.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "engine/world/Camera.h"
#include "library/MenuScreen.h"
#include "platform/ImageCodec.h"
#include "platform/services/Services.h"
#include "shell/GameManager.h"
#include "support/BoardPlay.h"
#include "support/FakeCameraFeed.h"
#include "support/ScopedService.h"
#include "support/TestApp.h"

namespace tv {
namespace {

using test::FakeCameraFeed;
using test::MenuScreen;
using test::ScopedService;
using test::TestApp;

// Draws a checkerboard of 40-pixel squares, starting with b in the top-left corner: pixel (50, 10)
// gives 1 + 0, which is odd, so it is a. The ASSERT needs a void function, which is why the
// constructor below calls this helper instead of asserting itself.
void WritePicture(const std::string& path, int w, int h, Rgba8 a, Rgba8 b) {
    Bitmap picture(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) picture.SetPixel(x, y, (x / 40 + y / 40) % 2 ? a : b);
    Result<ImageBytes> png = EncodePng(picture);
    ASSERT_TRUE(png.ok());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a camera can open it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
}

// A picture camera of two devices: "back.png" first, then "front.png", which faces the player.
struct PictureCamera {
    // The app is handed this folder's path, so a test declares its PictureCamera before its
    // TestApp; locals are destroyed in reverse order, and the folder then outlives the app.
    test::ScratchDir dir;
    PictureCamera() {
        WritePicture(dir.File("back.png"), 320, 240, {30, 120, 200, 255}, {240, 220, 90, 255});
        WritePicture(dir.File("front.png"), 240, 320, {250, 190, 160, 255}, {60, 40, 50, 255});
    }
    // The camera option names the folder, not a picture: the files in it become the devices, and a
    // device's name is its file name.
    TestApp::Options Options(int width = 540, int height = 960) const {
        TestApp::Options o;
        o.width = width;
        o.height = height;
        o.camera = dir.Path();
        return o;
    }
};

// Looked up through the instance on each call, so nothing stale is kept when the screen is built
// again. The main screen must exist first.
PhotoMode& Photo() {
    return GameManager::Instance->Photo();
}

CameraCapture& Capture() {
    return *Photo().Capture();
}

// Reads back the file the capture stored. A file that cannot be decoded gives a default Bitmap, so
// callers check the width before they trust a pixel.
Bitmap ReadCapture(TestApp& app) {
    std::ifstream in(app.DataFile("N2.jpg"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    Result<Bitmap> decoded =
        Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    return decoded ? *decoded : Bitmap();
}

// A failed ASSERT in here ends only this helper; the calling test goes on with its next line.
void EnterPhotoMode(TestApp& app) {
    ASSERT_TRUE(app.Click("DrawButton"));
    app.Frames(2);
    ASSERT_TRUE(app.Click("CreateButton"));
    app.Frames(2);
    ASSERT_TRUE(Photo().IsOpen());
}

// Use does not build the board at once. The wait adds the load delay to the menu's opening time,
// so on return the board can be checked.
void CaptureAndUse(TestApp& app) {
    ASSERT_TRUE(app.Click("CaptureButton"));
    app.Frames(1);
    ASSERT_TRUE(app.Click("UseButton"));
    app.Wait(CameraCapture::kLoadDelay + MenuScreen::kOpenSeconds);
}

// One long walk, because each part rests on the one before: the second visit can resume only if
// the first one stored a board under the same name.
TEST(PhotoModeTest, FromTheCreateButtonToABoardThatResumes) {
    PictureCamera camera;
    TestApp app(camera.Options());
    MenuScreen menu(app);
    GameManager& gm = menu.gm();
    EXPECT_FALSE(Services::Current().cameraFeed->IsPlaying()) << "no camera runs on the menu";
    EnterPhotoMode(app);
    EXPECT_TRUE(Services::Current().cameraFeed->IsPlaying());
    EXPECT_FALSE(IsShown(gm.CreateButton));
    EXPECT_FALSE(IsShown(gm.MainMenu)) << "the feed in the world shows through";
    EXPECT_TRUE(Camera::Main()->pixelation.enabled);
    EXPECT_FALSE(Capture().Mirrored()) << "the first camera faces away";

    // The slider: 12.9 blocks is a density of 12, and the live view's blocks grow.
    const PixelationPass before = Camera::Main()->pixelation.PassFor({540, 960});
    // The fraction is cut off, not rounded: rounding would make this 13.
    gm.CamPixelSlider->SetValue(12.9f);
    app.Frames(2);
    EXPECT_EQ(gm.PIE->pixelDensity, 12);
    // The density has to arrive in two places, the effect component and the camera's pixelation
    // setting that the picture is drawn with.
    EXPECT_EQ(Camera::Main()->pixelation.GetInt("_PixelDensity"), 12);
    // Both passes are worked out for the same 540 x 960 screen, so only the density differs: fewer
    // blocks across the same screen means larger ones.
    EXPECT_GT(Camera::Main()->pixelation.PassFor({540, 960}).pixelSize, before.pixelSize);

    // Freeze, retake, switch twice: one front camera toggles the mirroring each time.
    ASSERT_TRUE(app.Click("CaptureButton"));
    // The live and the frozen view show opposite pairs of buttons: Use and Retake when frozen,
    // Capture and CamFlip when live.
    EXPECT_TRUE(IsShown(Capture().UseButton) && IsShown(Capture().RetakeButton));
    EXPECT_FALSE(IsShown(Capture().CaptureButton) || IsShown(Capture().CamFlipButton));
    ASSERT_TRUE(app.Click("RetakeButton"));
    EXPECT_TRUE(IsShown(Capture().CaptureButton) && IsShown(Capture().CamFlipButton));
    ASSERT_TRUE(app.Click("CamFlipButton"));
    app.Frames(1);
    EXPECT_EQ(Services::Current().cameraFeed->DeviceName(), "front.png");
    EXPECT_TRUE(Capture().Mirrored());
    // With two devices the second switch wraps round to the first, so the capture below is taken
    // from back.png.
    ASSERT_TRUE(app.Click("CamFlipButton"));
    app.Frames(1);
    EXPECT_EQ(Services::Current().cameraFeed->DeviceName(), "back.png");
    EXPECT_FALSE(Capture().Mirrored());

    CaptureAndUse(app);
    const Bitmap photo = ReadCapture(app);
    ASSERT_EQ(photo.Width(), 50);
    ASSERT_EQ(photo.Height(), 50);
    Game& game = *Game::Instance;
    EXPECT_EQ(game.width, 50);
    EXPECT_EQ(game.height, 50);
    EXPECT_EQ(game.CellCount(), 2500) << "a JPEG has no transparency: every pixel is a cell";
    // The expected name comes from the decoded file. JPEG is lossy, so the pixels from before
    // encoding could give another name; the board has to be named after the picture as stored.
    const std::string level = PhotoMode::PhotoLevelName(photo);
    EXPECT_EQ(gm.imgName, level);
    EXPECT_FALSE(Photo().IsOpen());
    EXPECT_FALSE(Camera::Main()->pixelation.enabled);
    EXPECT_TRUE(IsShown(gm.BackButton));

    // Paint, leave, take the same picture again: the board resumes where it was left.
    test::FillCells(app, 30);
    EXPECT_EQ(game.FilledPixelsCount, 30);
    ASSERT_TRUE(app.Click("BackButton"));
    app.Wait(2);
    ASSERT_TRUE(IsShown(gm.MainMenu));
    EnterPhotoMode(app);
    CaptureAndUse(app);
    // Resuming depends on this equality: scaling and encoding the same still picture must give the
    // same pixels again, since one changed value would lead to a new name and an empty board.
    EXPECT_EQ(gm.imgName, level);
    EXPECT_EQ(Game::Instance->FilledPixelsCount, 30);
}

// The name is the key under which progress is kept, so it has to change with the pixels and the
// size, and with nothing else.
TEST(PhotoModeTest, DifferentPicturesNeverShareALevelName) {
    Bitmap a(50, 50), b(50, 50);
    a.SetPixel(0, 0, {255, 0, 0, 255});
    // One step of red in a single corner pixel is the smallest difference two opaque pictures can
    // have.
    b.SetPixel(0, 0, {254, 0, 0, 255});
    Bitmap taller(50, 49);
    const std::string name = PhotoMode::PhotoLevelName(a);
    EXPECT_EQ(name.rfind("Photo_", 0), 0u);
    // The prefix "Photo_" has 6 characters, and 16 more follow it whatever the picture's size.
    EXPECT_EQ(name.size(), 6u + 16u);
    // A copy gets the same name, so the name depends on the content and not on the object.
    EXPECT_EQ(name, PhotoMode::PhotoLevelName(Bitmap(a)));
    EXPECT_NE(name, PhotoMode::PhotoLevelName(b));
    // Neither picture has been painted, so they differ only in height, 50 against 49 rows.
    EXPECT_NE(PhotoMode::PhotoLevelName(Bitmap(50, 50)), PhotoMode::PhotoLevelName(taller));
    // The name must never change, or stored progress is lost: pinned for an empty picture.
    EXPECT_EQ(PhotoMode::PhotoLevelName(Bitmap(1, 1)), "Photo_7e1ef442cd317605");
}

// Covers portrait, landscape and sizes that do not divide by 50: 333 / 50 is 6.66 and 777 / 50 is
// 15.54, so the scaling cannot rely on whole blocks.
TEST(PhotoModeTest, ACaptureAtAnyScreenSizeIsFiftyByFifty) {
    PictureCamera camera;
    for (auto [w, h] : {std::pair{540, 960}, {720, 1280}, {800, 600}, {333, 777}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        TestApp app(camera.Options(w, h));
        MenuScreen menu(app);
        EnterPhotoMode(app);
        CaptureAndUse(app);
        const Bitmap photo = ReadCapture(app);
        EXPECT_EQ(photo.Width(), 50);
        EXPECT_EQ(photo.Height(), 50);
        ASSERT_NE(Game::Instance, nullptr);
        // The product alone would also accept 25 x 100; the two checks on the photo above pin the
        // shape.
        EXPECT_EQ(Game::Instance->width * Game::Instance->height, 2500);
    }
}

TEST(PhotoModeTest, WithoutACameraTheCreateButtonSaysSo) {
    TestApp app;  // headless, no --camera: no device at all
    MenuScreen menu(app);
    ASSERT_TRUE(app.Click("DrawButton"));
    app.Frames(2);
    ASSERT_TRUE(app.Click("CreateButton"));
    app.Frames(1);
    EXPECT_EQ(app.LastToast(), PhotoMode::kNoCamera);
    EXPECT_FALSE(Photo().IsOpen());
    EXPECT_TRUE(IsShown(menu.gm().CreateButton));
    // A refused start must leave nothing half open: the create button stays and the pixelation is
    // still off.
    EXPECT_FALSE(Camera::Main()->pixelation.enabled);
}

// Device pairs a name with whether it faces the player. With a single device both expectations are
// the same, as there is nothing to switch to.
struct FeedCase {
    const char* name;
    std::vector<CameraFeed::Device> devices;
    bool mirroredAtStart;
    bool mirroredAfterSwitch;
};

TEST(PhotoModeTest, MirroringFollowsTheFirstTwoCameras) {
    const FeedCase cases[] = {
        {"front first", {{"Front", true}, {"Back", false}}, true, false},
        {"back first", {{"Back", false}, {"Front", true}}, false, true},
        {"two back", {{"Back", false}, {"Other", false}}, false, false},
        {"one front only", {{"Front", true}}, true, true},  // no second camera: no switch
    };
    for (const FeedCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp app;
        MenuScreen menu(app);
        FakeCameraFeed feed(c.devices);
        // The feed is declared before the swap and after the app, so the swap ends first, then the
        // feed, and the app last.
        ScopedService swap(&Services::cameraFeed, static_cast<CameraFeed*>(&feed));
        menu.gm().btnCreate();
        app.Frames(2);
        // The first device in the list is chosen whichever way it faces; a front camera is not
        // preferred or avoided.
        EXPECT_EQ(feed.selected, c.devices[0].name);
        EXPECT_EQ(Capture().Mirrored(), c.mirroredAtStart);
        // Counted before the switch, so that with one camera even stopping and restarting the same
        // device would be noticed.
        const size_t calls = feed.calls.size();
        Capture().btnSwitchCamera();
        EXPECT_EQ(Capture().Mirrored(), c.mirroredAfterSwitch);
        if (c.devices.size() < 2) {
            EXPECT_EQ(feed.calls.size(), calls) << "nothing happens";
        }
        // The mode is closed while the fake feed still exists, because the feed is destroyed
        // before the app at the end of each round.
        Photo().btnClosePhotoMode();
    }
}

TEST(PhotoModeTest, TheViewTurnsWithTheFeedAndAStoppedCameraIsToldOnce) {
    TestApp app;
    MenuScreen menu(app);
    FakeCameraFeed feed;
    ScopedService swap(&Services::cameraFeed, static_cast<CameraFeed*>(&feed));
    menu.gm().btnCreate();
    app.Frames(2);
    GameObject* view = menu.gm().CameraRenderObj.Get();
    EXPECT_FLOAT_EQ(view->LocalRotation(), 0);
    feed.rotation = 90;
    app.Frames(1);
    EXPECT_FLOAT_EQ(view->LocalRotation(), -90) << "clockwise, against the engine's angles";

    // The test never clears the fault, so each of the following frames can meet it again. The
    // toast count, taken after the first three frames, must not grow in the next three.
    feed.fault = "the camera Back was disconnected";
    app.Frames(3);
    EXPECT_EQ(app.LastToast(), CameraCapture::kCameraStopped);
    EXPECT_TRUE(IsShown(Capture().RetakeButton)) << "Retake tries the camera again";
    const size_t toasts = app.Desktop().toasts.Recent().size();
    app.Frames(3);
    EXPECT_EQ(app.Desktop().toasts.Recent().size(), toasts) << "one toast per fault";
}

TEST(PhotoModeTest, TheFeedEndsWithTheScreenNotWithTheBoard) {
    TestApp app;
    MenuScreen menu(app);
    FakeCameraFeed feed;
    ScopedService swap(&Services::cameraFeed, static_cast<CameraFeed*>(&feed));
    menu.gm().btnCreate();
    app.Frames(2);
    Capture().btnPreview();
    // Builds straight from a blank bitmap, so no capture file is involved and the feed's last call
    // comes from the freeze or from the building itself.
    Photo().BuildBoard(Bitmap(50, 50));
    app.Wait(MenuScreen::kOpenSeconds);
    ASSERT_EQ(feed.calls.back(), "pause") << "building the board leaves the feed paused";
    // Relaunching ends the screen that owns the capture, and that is what stops the feed. The fake
    // outlives this call, so its list can still be read.
    menu.Relaunch();
    EXPECT_EQ(feed.calls.back(), "stop");
}

TEST(PhotoModeTest, TheSliderCountsOnlyWhileThePhotoControlsShow) {
    TestApp app;
    MenuScreen menu(app);
    GameManager& gm = menu.gm();
    // Set while the mode is closed, so the density must stay at its start value although the
    // slider itself has moved.
    gm.CamPixelSlider->SetValue(100.5f);
    app.Frames(1);
    EXPECT_EQ(gm.PIE->pixelDensity, PixelateImageEffect::kStartDensity) << "the mode is closed";
    FakeCameraFeed feed;
    ScopedService swap(&Services::cameraFeed, static_cast<CameraFeed*>(&feed));
    gm.btnCreate();
    app.Frames(1);
    // The slider is not touched again after opening: the mode has to pick up the position it
    // already had, 100.5 cut to 100.
    EXPECT_EQ(gm.PIE->pixelDensity, 100);
}

// The longer side keeps 1 and the other gets shorter / longer: 1080 / 1920 = 0.5625. A size of 0 x
// 0 gives 1 and 1 instead of a division by zero.
TEST(PhotoModeTest, AspectMultiplierByScreenShape) {
    struct Case {
        int w, h;
        float x, y;
    };
    for (const Case& c : {Case{1080, 1920, 0.5625f, 1}, Case{1920, 1080, 1, 0.5625f},
                          Case{500, 500, 1, 1}, Case{0, 0, 1, 1}}) {
        const Vec4 m = PixelateImageEffect::AspectRatioMultiplier(c.w, c.h);
        EXPECT_FLOAT_EQ(m.x, c.x) << c.w << " x " << c.h;
        EXPECT_FLOAT_EQ(m.y, c.y) << c.w << " x " << c.h;
        EXPECT_EQ(m.z, 0);
        EXPECT_EQ(m.w, 0);
    }
}

// Resize does more than return the scaled picture: it also stores it as N2.jpg, the file read back
// below. The second call must replace the first one's file completely.
TEST(PhotoModeTest, TwoCapturesLeaveOnlyTheSecondPicture) {
    TestApp app;
    for (Rgba8 colour : {Rgba8{255, 0, 0, 255}, Rgba8{0, 0, 255, 255}}) {
        PixelBuffer shot{120, 90, {}};
        for (int i = 0; i < 120 * 90; ++i)
            shot.rgba.insert(shot.rgba.end(), {colour.r, colour.g, colour.b, colour.a});
        const Bitmap scaled = CameraCapture::Resize(shot, 50, 50);
        EXPECT_EQ(scaled.Width(), 50);
    }
    const Bitmap stored = ReadCapture(app);
    ASSERT_EQ(stored.Width(), 50);
    // The limits leave room for JPEG loss, where a pure blue pixel need not come back as exactly 0
    // and 255. Red left from the first picture would fail both checks.
    EXPECT_LT(stored.GetPixel(25, 25).r, 20);
    EXPECT_GT(stored.GetPixel(25, 25).b, 230);
}

TEST(PhotoModeTest, AFilteredScaleBlendsNeighbours) {
    TestApp app;
    // Black and white columns one pixel wide, halved: every pixel a mix, none black or white.
    PixelBuffer stripes{100, 4, {}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 100; ++x) {
            const std::uint8_t v = x % 2 ? 255 : 0;
            stripes.rgba.insert(stripes.rgba.end(), {v, v, v, 255});
        }
    // Each target pixel covers one black and one white column. Picking the nearest pixel would
    // return only 0 or 255 and leave none in the mixed range.
    const Bitmap half = CameraCapture::Resize(stripes, 50, 2);
    ASSERT_EQ(half.Width(), 50);
    int mixed = 0;
    // The two edge columns are left out, as a filter may treat them differently. That leaves 48
    // pixels, of which more than 40 must be mixed.
    for (int x = 1; x < 49; ++x) mixed += half.GetPixel(x, 1).r > 40 && half.GetPixel(x, 1).r < 215;
    EXPECT_GT(mixed, 40);
}

TEST(PhotoModeTest, BuildingFailsQuietlyAndTheModeStaysFrozen) {
    TestApp app;
    MenuScreen menu(app);
    FakeCameraFeed feed;
    ScopedService swap(&Services::cameraFeed, static_cast<CameraFeed*>(&feed));
    menu.gm().btnCreate();
    app.Frames(2);
    // Frozen first, because Use and Retake show only then, and the loop expects them to be still
    // there after each failure.
    Capture().btnPreview();
    std::ofstream(app.DataFile("junk.jpg")) << "not a picture";
    for (const std::string& path :
         {std::string(), app.DataFile("missing.jpg"), app.DataFile("junk.jpg")}) {
        SCOPED_TRACE(path);
        // Called directly, without the Use button and its delay. The three paths are an empty one,
        // a file that does not exist and one that does not decode, all tried in the same open
        // mode.
        Capture().LoadTex(path);
        app.Frames(2);
        EXPECT_TRUE(Photo().IsOpen());
        EXPECT_TRUE(IsShown(Capture().UseButton) && IsShown(Capture().RetakeButton));
        // The level name must not be set before the picture is known to be good, or a failed build
        // would leave the name of a board that was never made.
        EXPECT_EQ(menu.gm().imgName, "");
        EXPECT_EQ(Game::Instance->CellCount(), 0);
    }
}

}  // namespace
}  // namespace tv
