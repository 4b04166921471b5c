// The capture on the real main screen: which file each kind of level writes, the rectangles of
// the two frames, what the picture holds, a write that cannot be made, the capture on the
// level-complete panel and the capture that ends in a reload of the main screen.
#include "library/SaveThumbnail.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/ui/CanvasGroup.h"
#include "engine/world/Camera.h"
#include "layout/board/PaletteStrip.h"
#include "library/ThumbnailFixture.h"
#include "platform/AtomicFile.h"
#include "platform/Log.h"

namespace tv::test {
namespace {

constexpr const char* kSourceBytes = "the downloaded picture";

SaveThumbnail& Capture(TestApp& app) {
    GameObject* host = app.GetWorld().Find("SaveThumbnail");
    EXPECT_NE(host, nullptr);
    return *host->GetComponent<SaveThumbnail>();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.w, want.w, 0.01f) << what;
    EXPECT_NEAR(got.h, want.h, 0.01f) << what;
}

// --- the file each kind of level writes

struct KindCase {
    const char* kind;
    const char* level;
    const char* file;
    bool hasSource;  // its <level>.png is the downloaded picture
    int width, height;
};

class CaptureFiles : public ThumbnailFixture, public ::testing::WithParamInterface<KindCase> {};

TEST_P(CaptureFiles, EachKindWritesItsOwnFileAndNeverItsDownloadedPicture) {
    const KindCase& c = GetParam();
    const std::string level = c.level;
    if (c.hasSource) WriteFile(app.DataFile(level + ".png"), kSourceBytes);
    Open(level);
    BuildMenu();
    std::string refreshedEvent;
    int storyRefreshes = 0;
    gm().refreshDailyEvent = [&](const std::string& name) { refreshedEvent = name; };
    gm().refreshStories = [&] { ++storyRefreshes; };
    Fill(3);
    LeaveAndWait();

    const Bitmap png = ReadPng(c.file);
    EXPECT_EQ(png.Width(), c.width);
    EXPECT_EQ(png.Height(), c.height);
    if (c.hasSource)
        EXPECT_EQ(ReadFile(level + ".png"), kSourceBytes);
    else
        EXPECT_FALSE(std::filesystem::exists(app.DataFile(level + "_Edit.png")));
    const LevelKind kind(level);
    EXPECT_EQ(refreshedEvent, kind.IsEvent() ? level : "");
    EXPECT_EQ(storyRefreshes, kind.IsStory() || kind.IsEvent() ? 1 : 0);
    EXPECT_TRUE(gm().MainMenu->ActiveSelf());
    EXPECT_FALSE(gm().SavingText->ActiveSelf());
    EXPECT_TRUE(gm().imgName.empty());
    EXPECT_FALSE(gm()._saveThumbnail);
}

INSTANTIATE_TEST_SUITE_P(
    Thumbnail, CaptureFiles,
    ::testing::Values(
        KindCase{"Shipped", "Level1", "Level1.png", false, 540, 796},
        KindCase{"Downloaded", "ServerLevel7", "ServerLevel7_Edit.png", true, 540, 796},
        KindCase{"Event", "Event_7_Mar_2023", "Event_7_Mar_2023_Edit.png", true, 540, 796},
        KindCase{"StoryPart", "StoryAppleTreePart1", "StoryAppleTreePart1.png", false, 540, 540}),
    [](const auto& info) { return std::string(info.param.kind); });

// --- the rectangles

TEST(CaptureRect, IsTheFrameAsDrawnAboutItsCentre) {
    const struct {
        Vec2 position, size;
        float scale;
        Rect rect;
    } cases[] = {
        {{270, 561.6f}, {1080, 1593.6f}, 0.5f, {0, 163.2f, 540, 796.8f}},
        {{540, 1123.2f}, {1080, 1080}, 1, {0, 583.2f, 1080, 1080}},
        {{100, 50}, {40, 20}, 2, {60, 30, 80, 40}},
        {{100, 50}, {0, 0}, 2, {100, 50, 0, 0}},
    };
    for (const auto& c : cases)
        ExpectRect(SaveThumbnail::CaptureRect(c.position, c.size, c.scale), c.rect, "");
}

TEST(CaptureFramesOnScreens, TheBoardFrameIsTheAreaAboveTheStripAndTheStoryFrameASquareInIt) {
    for (const IntSize screen :
         {IntSize{540, 960}, IntSize{1080, 1920}, IntSize{720, 1600}, IntSize{1200, 1600}}) {
        const std::string what = std::to_string(screen.w) + "x" + std::to_string(screen.h);
        TestApp::Options options;
        options.width = screen.w;
        options.height = screen.h;
        TestApp app(options);
        if (!Screens::Exists(GameScreen::kName)) GameScreen::Register();
        app.Load(GameScreen::kName);
        app.Frames(2);
        const float w = float(screen.w), h = float(screen.h), band = PaletteStrip::kBand * h;
        ExpectRect(Capture(app).FrameRect("Level1"), {0, band, w, h - band}, what + " board");
        const float side = 1080 * std::min(w / 1080, h / 1920);
        ExpectRect(Capture(app).FrameRect("StoryAppleTreePart1"),
                   {(w - side) / 2, (band + h) / 2 - side / 2, side, side}, what + " story");
    }
}

// --- what the picture holds

class CaptureContent : public ThumbnailFixture {
protected:
    // The capture's pixel under a screen point (bottom-left pixels).
    static Rgba8 At(const Bitmap& png, const Rect& rect, Vec2 screen) {
        const int x = int(screen.x) - int(rect.x);
        const int fromBottom = int(screen.y) - int(rect.y);
        return png.GetPixel(x, png.Height() - 1 - fromBottom);
    }
    static void ExpectColour(Rgba8 got, Color want, const char* what) {
        EXPECT_NEAR(got.r, want.r * 255, 2) << what;
        EXPECT_NEAR(got.g, want.g * 255, 2) << what;
        EXPECT_NEAR(got.b, want.b * 255, 2) << what;
    }
};

TEST_F(CaptureContent, IsTheFinishedFrameOfTheGrayedBoardWithoutTheHiddenControls) {
    Open("Level1");
    BuildMenu();
    Fill(8);
    const Bitmap playing = app.Screenshot();
    ASSERT_TRUE(app.Click("BackButton"));
    app.Frames(4);
    const Bitmap drawn = app.Screenshot();  // a later frame of the same still picture
    Pixel *filled = nullptr, *unfilled = nullptr;
    for (const Ref<Pixel>& ref : Game::Instance->Pixels)
        if (Pixel* p = ref.Get()) (p->IsFilledIn() ? filled : unfilled) = p;
    ASSERT_TRUE(filled && unfilled);
    const Camera& camera = *Camera::Main();
    auto onScreen = [&](const Pixel* p) {
        const Vec3 s = camera.WorldToScreenPoint(p->gameObject()->Position() + Vec3{0.5f, 0.5f, 0});
        return Vec2{s.x, s.y};
    };
    const Vec2 filledAt = onScreen(filled), unfilledAt = onScreen(unfilled);
    const Color filledColour = filled->PixelColor(), unfilledColour = unfilled->PixelColor();
    app.Wait(kLeaveSeconds);
    WaitForTheCapture();

    const Rect rect = Capture(app).rect;
    const Bitmap png = ReadPng("Level1.png");
    ASSERT_EQ(png.Width(), 540);
    ASSERT_EQ(png.Height(), 796);
    // Pixel for pixel the board area of the drawn frame (screenshot rows count from the top).
    const int top = drawn.Height() - (int(rect.y) + png.Height());
    int differing = 0;
    for (int y = 0; y < png.Height(); ++y)
        for (int x = 0; x < png.Width(); ++x)
            differing += png.GetPixel(x, y) != drawn.GetPixel(x + int(rect.x), y + top);
    EXPECT_EQ(differing, 0);

    // Where the back and settings buttons were drawn while playing, the backdrop only.
    const Rgba8 backdrop{244, 240, 236, 255};
    int buttonPixelsPlaying = 0, buttonPixelsCaptured = 0;
    for (int y = 24; y < 80; ++y)
        for (int x : {24, 40, 52, 64, 76, 464, 476, 488, 500, 516}) {
            buttonPixelsPlaying += playing.GetPixel(x, y) != backdrop;
            buttonPixelsCaptured += png.GetPixel(x - int(rect.x), y - top) != backdrop;
        }
    EXPECT_GT(buttonPixelsPlaying, 400) << "the buttons were there";
    EXPECT_EQ(buttonPixelsCaptured, 0);

    // Cells: the filled one in its colour, the unfilled one in the gray of its own.
    ExpectColour(At(png, rect, filledAt), filledColour, "filled cell");
    const float g = Pixel::Gray(unfilledColour);
    ExpectColour(At(png, rect, unfilledAt), {g, g, g, 1}, "unfilled cell");
}

TEST_F(CaptureContent, OnTheCompletionCardIsTheBoardAloneAndTheCardShowsAgain) {
    Open("Level1");
    BuildMenu();
    Fill(int(Game::Instance->Pixels.size()));
    ASSERT_TRUE(IsShown(gm().LevelCompletePanel));
    WaitForTheCapture();

    // The card covers the lower part of the board area (from 24 to 624 units above the bottom),
    // in white; the capture's lowest rows are the backdrop there.
    const Rect rect = Capture(app).rect;
    const Bitmap png = ReadPng("Level1.png");
    ASSERT_FALSE(png.Empty());
    const int cardTop = int(624 * 0.5f - rect.y);  // canvas scale 0.5 at 540 x 960
    ASSERT_GT(cardTop, 20);
    int white = 0;
    for (int y = png.Height() - cardTop; y < png.Height(); ++y)
        for (int x = 0; x < png.Width(); x += 4)
            white += png.GetPixel(x, y) == Rgba8{255, 255, 255, 255};
    EXPECT_EQ(white, 0) << "the card is not in the picture";
    EXPECT_EQ(gm().LevelCompletePanel.Get()->GetComponent<CanvasGroup>()->alpha, 1);
}

// --- a write that cannot be made

class CaptureFailure : public ThumbnailFixture {};

TEST_F(CaptureFailure, KeepsWhatWasThereLogsAndReturnsToTheMenuAsWithoutACapture) {
    Open("Level1");
    BuildMenu();
    GameObject* all = AddButton(gm().LevelButtonContainer, "Level1");
    // A folder in the way of the file: no write can replace it, even for root.
    const std::string inTheWay = app.DataFile("Level1.png");
    ASSERT_EQ(mkdir(inTheWay.c_str(), 0755), 0);
    WriteFile(inTheWay + "/kept.txt", "old");
    const Sprite before = SpriteOf(all);
    Fill(5);
    LogCapture log;
    LeaveAndWait();

    EXPECT_TRUE(log.Contains("Thumbnail Level1.png not saved")) << "the reason is logged";
    EXPECT_EQ(ReadFile("Level1.png/kept.txt"), "old");
    for (const auto& entry : std::filesystem::directory_iterator(app.DataDir()))
        EXPECT_FALSE(AtomicFile::IsTemporaryName(entry.path().filename().string()))
            << "no half-written file is left: " << entry.path();
    EXPECT_EQ(SpriteOf(all).texture, before.texture) << "the old picture stays";
    EXPECT_TRUE(IsGray(all));
    EXPECT_FALSE(Gauge(all)->ActiveSelf());
    EXPECT_EQ(gm().MyWorkContainer_InProgress->ChildCount(), 0u);
    // Back to the menu exactly as when nothing is saved: the all-levels tab is selected.
    EXPECT_TRUE(gm().MainMenu->ActiveSelf());
    EXPECT_FALSE(gm().SavingText->ActiveSelf());
    EXPECT_TRUE(gm().imgName.empty());
    EXPECT_FALSE(gm()._saveThumbnail);
    EXPECT_TRUE(AllLevelsTabSelected());
}

// --- on the level-complete panel

class CaptureOnCompletion : public ThumbnailFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(CaptureOnCompletion, KeepsThePlayerOnThePanelWithTheCelebration) {
    const bool writable = GetParam();
    Open("Level1");
    BuildMenu();
    int reviews = 0;
    gm().askForReview = [&] { ++reviews; };
    if (!writable) {
        ASSERT_EQ(mkdir(app.DataFile("Level1.png").c_str(), 0755), 0);
    }
    app.Key(Key::F);
    app.Wait(1);
    WaitForTheCapture();

    ASSERT_TRUE(gm().LevelCompletePanel->ActiveSelf());
    EXPECT_TRUE(gm().LevelCompleteParticles->ActiveSelf());
    EXPECT_FALSE(gm().MainMenu->ActiveSelf());
    EXPECT_EQ(gm().imgName, "Level1");
    EXPECT_FALSE(gm()._saveThumbnail);
    EXPECT_EQ(std::filesystem::is_regular_file(app.DataFile("Level1.png")), writable);
    EXPECT_EQ(reviews, writable ? 1 : 0) << "a review is asked for after a written capture";
}

INSTANTIATE_TEST_SUITE_P(Thumbnail, CaptureOnCompletion, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Written" : "Blocked"; });

// --- ending in a reload

class CaptureReload : public ThumbnailFixture {};

TEST_F(CaptureReload, SavedArtIsWrittenAndTheMainScreenIsBuiltAgain) {
    Open("Level1");
    gm().imgName = "CustomArt_0";
    gm()._canSave = false;
    gm()._canSaveCustom = true;
    const Handle before = gm().GetHandle();
    gm().saveThumbnailNow(true);
    app.Wait(kLeaveSeconds);
    WaitForTheCapture();
    // Custom art is framed by the 900-unit square about the editor's grid: 450 pixels here.
    const Bitmap art = ReadPng("CustomArt_0.png");
    EXPECT_EQ(art.Width(), 450);
    EXPECT_EQ(art.Height(), 450);
    ASSERT_NE(GameManager::Instance, nullptr);
    EXPECT_NE(GameManager::Instance->GetHandle(), before) << "a fresh main screen";
}

}  // namespace
}  // namespace tv::test
