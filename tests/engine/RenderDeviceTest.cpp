// The headless device end to end: quads, textures, clipping, targets and read-back, checked by
// reading pixels after drawing.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/DrawBatcher.h"
#include "engine/render/RenderDevice.h"

namespace tv {
namespace {

constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};

// Builds tightly packed RGBA rows, four bytes per pixel. The cast comes first so that the whole
// product is computed as size_t rather than int.
std::vector<std::uint8_t> Fill(int w, int h, Rgba8 c) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = c.r, px[i + 1] = c.g, px[i + 2] = c.b, px[i + 3] = c.a;
    }
    return px;
}

// Each test gets a fresh 64x48 headless device already cleared to black. Drawing goes through the
// batcher, so pixels change only once the batch is flushed to the device; reading back before that
// shows the old picture.
class RenderDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be set before the device is created, because SDL picks its video driver when
        // video starts up. The dummy driver lets the tests run without a display.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto made = RenderDevice::CreateHeadless(64, 48);
        ASSERT_TRUE(made.ok()) << made.error();
        device = std::move(made).value();
        device->BeginFrame(Color::Black());
    }
    // Reads from whichever target is current, not necessarily the screen. A wrong-sized result is
    // recorded as a failure and replaced by a default colour, so the indexing never runs past the
    // buffer; a fatal ASSERT cannot be used in a function that returns a value.
    Rgba8 At(int x, int y) {
        auto p = device->ReadPixels({x, y, 1, 1});
        EXPECT_EQ(p.size(), 4u);
        return p.size() == 4 ? Rgba8{p[0], p[1], p[2], p[3]} : Rgba8{};
    }
    // Tinting the white texture gives a plain colour, and it lets solid rectangles share one run
    // as long as their clip is the same.
    void Solid(const Rect& r, Color c, const DrawBatcher::Clip& clip = std::nullopt) {
        batcher.AddRect(device->WhiteTexture(), r, DrawBatcher::kFullUv, c, clip);
    }
    std::unique_ptr<RenderDevice> device;
    DrawBatcher batcher;
};

TEST_F(RenderDeviceTest, QuadsLandExactlyWhereDrawnWithTheirTint) {
    Solid({10, 10, 20, 10}, Color(1, 0, 0));
    Solid({40, 10, 10, 10}, Color(1, 1, 1, 0.5f));  // half white over black
    // A 2x2 checker scaled to 8x8 keeps hard 4-pixel blocks under nearest sampling.
    const std::vector<std::uint8_t> checker = {255, 0, 0,   255, 0,   255, 0,   255,
                                               0,   0, 255, 255, 255, 255, 255, 255};
    TextureId tex = device->CreateTexture(2, 2, checker, Filter::Nearest);
    batcher.AddRect(tex, {40, 30, 8, 8}, DrawBatcher::kFullUv, Color::White());
    batcher.Flush(*device);

    EXPECT_EQ(At(10, 10), kRed);
    // The rectangle covers x from 10 up to but not including 30, and y from 10 up to but not
    // including 20. Pixel (29, 19) is therefore its last one and x = 30 is already background.
    EXPECT_EQ(At(29, 19), kRed);
    EXPECT_EQ(At(30, 19), kBlack);
    EXPECT_EQ(At(9, 10), kBlack);
    EXPECT_NEAR(At(45, 15).r, 128, 1);
    EXPECT_EQ(At(40, 30), kRed);
    EXPECT_EQ(At(43, 33), kRed);
    EXPECT_EQ(At(44, 30), kGreen);
    EXPECT_EQ(At(40, 34), kBlue);
    EXPECT_EQ(At(47, 37), (Rgba8{255, 255, 255, 255}));
}

TEST_F(RenderDeviceTest, RotatedQuadFillsItsShapeNotItsBoundingBox) {
    // A diamond centred on (32, 24), reaching 28 pixels sideways and 20 up and down. At (50, 24)
    // the offset is 18/28, inside. At (8, 8) it is 24/28 + 16/20, about 1.66 and so above 1:
    // outside the shape though within its bounding box.
    batcher.AddQuad(device->WhiteTexture(), {Vec2{32, 4}, Vec2{60, 24}, Vec2{32, 44}, Vec2{4, 24}},
                    DrawBatcher::kFullUv, Color(0, 1, 0));
    batcher.Flush(*device);
    EXPECT_EQ(At(32, 24), kGreen);
    EXPECT_EQ(At(50, 24), kGreen);
    EXPECT_EQ(At(8, 8), kBlack);
    EXPECT_EQ(At(56, 40), kBlack);
}

TEST_F(RenderDeviceTest, ClipRectangleLimitsDrawingAndEmptyClipDrawsNothing) {
    Solid({0, 0, 64, 48}, Color(1, 0, 0), Rect{16, 16, 16, 16});
    // A clip of zero width is still a clip. Treating it like no clip would paint the whole screen
    // blue over the red square.
    Solid({0, 0, 64, 48}, Color(0, 0, 1), Rect{40, 40, 0, 5});
    Solid({0, 0, 8, 8}, Color(0, 1, 0));  // unclipped again after a clipped run
    batcher.Flush(*device);
    EXPECT_EQ(At(16, 16), kRed);
    EXPECT_EQ(At(31, 31), kRed);
    EXPECT_EQ(At(32, 20), kBlack);
    EXPECT_EQ(At(20, 15), kBlack);
    EXPECT_EQ(At(40, 42), kBlack);
    EXPECT_EQ(At(0, 0), kGreen);
}

// A scroll view clips scaled pictures at any offset: inside the clip the pixels must be the
// unclipped ones (no texel shift, no vanished slivers), outside untouched.
TEST_F(RenderDeviceTest, ClippedScaledPictureMatchesTheUnclippedOneInsideTheClip) {
    std::vector<std::uint8_t> gradient;
    // Red rises and blue falls with every texel, so all 16 differ and sampling a neighbouring
    // texel by mistake shows up as a wrong colour.
    for (int i = 0; i < 16; ++i) {
        gradient.insert(gradient.end(),
                        {std::uint8_t(i * 16), 40, std::uint8_t(255 - i * 16), 255});
    }
    const TextureId tex = device->CreateTexture(4, 4, gradient, Filter::Nearest);
    const Rect picture{5, 7, 12, 12}, bar{20, 7, 30, 6};  // the bar is a stretched 1x1 texture
    // Starts from black each time and returns the whole screen, so two calls differ only by their
    // clips. The unclipped result then serves as the expected picture.
    auto draw = [&](const DrawBatcher::Clip& clip, const DrawBatcher::Clip& barClip) {
        device->BeginFrame(Color::Black());
        batcher.AddRect(tex, picture, DrawBatcher::kFullUv, Color::White(), clip);
        Solid(bar, Color(0, 1, 0), barClip);
        batcher.Flush(*device);
        return device->ReadPixels({0, 0, 64, 48});
    };
    const std::vector<std::uint8_t> full = draw(std::nullopt, std::nullopt);
    // Texels are 3 pixels wide, with edges at x = 5, 8, 11, 14. Clips starting at 6 and 7 cut into
    // a texel, while the one at 11 is 4 wide and so ends with a one-pixel sliver of the next
    // texel.
    for (const Rect clip : {Rect{6, 8, 20, 20}, Rect{7, 9, 3, 20}, Rect{11, 10, 4, 2}}) {
        const Rect barClip{clip.x + 15, clip.y, 2, 3};
        const std::vector<std::uint8_t> clipped = draw(clip, barClip);
        int wrong = 0;
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 64; ++x) {
                // Testing the pixel centre keeps the answer clear of rectangle edges, where a
                // corner coordinate would depend on how Contains treats its borders.
                const Vec2 p{x + 0.5f, y + 0.5f};
                const bool shown = (picture.Contains(p) && clip.Contains(p)) ||
                                   (bar.Contains(p) && barClip.Contains(p));
                const std::size_t i = (y * 64 + x) * 4;
                const Rgba8 want =
                    shown ? Rgba8{full[i], full[i + 1], full[i + 2], full[i + 3]} : kBlack;
                // Mismatches are counted rather than checked one by one, so a failing clip gives
                // one message instead of up to 3072.
                wrong += Rgba8{clipped[i], clipped[i + 1], clipped[i + 2], clipped[i + 3]} != want;
            }
        }
        EXPECT_EQ(wrong, 0) << "clip at " << clip.x << "," << clip.y;
    }
}

TEST_F(RenderDeviceTest, ConsecutiveQuadsOfOneTextureAreOneDrawCall) {
    TextureId other = device->CreateTexture(1, 1, Fill(1, 1, kRed), Filter::Nearest);
    for (int i = 0; i < 200; ++i) Solid({float(i % 60), float(i % 40), 4, 4}, Color::White());
    batcher.Flush(*device);
    EXPECT_EQ(device->DrawCallCount(), 1);

    // Beginning a frame restarts the draw call count; otherwise the call from the first half would
    // make the total below 4.
    device->BeginFrame(Color::Black());
    for (int i = 0; i < 6; ++i) {
        TextureId t = (i / 2) % 2 ? other : device->WhiteTexture();  // W W R R W W
        batcher.AddRect(t, {float(i * 8), 0, 8, 8}, DrawBatcher::kFullUv, Color::White());
    }
    batcher.Flush(*device);
    EXPECT_EQ(device->DrawCallCount(), 3);
}

TEST_F(RenderDeviceTest, PartialUpdateChangesOnlyItsRectangle) {
    TextureId tex = device->CreateTexture(4, 4, Fill(4, 4, kRed), Filter::Nearest);
    // Each texel is drawn as 4x4 pixels, so the updated texels 1 and 2 cover pixels 4 to 11 on
    // both axes. The four reads below sit on either side of those borders.
    ASSERT_TRUE(device->UpdateTexture(tex, {1, 1, 2, 2}, Fill(2, 2, kGreen)));
    batcher.AddRect(tex, {0, 0, 16, 16}, DrawBatcher::kFullUv, Color::White());
    batcher.Flush(*device);
    EXPECT_EQ(At(2, 2), kRed);
    EXPECT_EQ(At(5, 5), kGreen);
    EXPECT_EQ(At(11, 11), kGreen);
    EXPECT_EQ(At(12, 12), kRed);

    // Out-of-bounds areas and short buffers are refused rather than read past.
    EXPECT_FALSE(device->UpdateTexture(tex, {3, 3, 2, 2}, Fill(2, 2, kGreen)));
    EXPECT_FALSE(device->UpdateTexture(tex, {0, 0, 2, 2}, Fill(1, 2, kGreen)));
    // With rows 20 bytes apart the second row would end at byte 28, beyond the 16 supplied. The
    // same buffer is long enough when the rows are packed.
    EXPECT_FALSE(device->UpdateTexture(tex, {0, 0, 2, 2}, Fill(2, 2, kGreen), 20));
    EXPECT_EQ(device->CreateTexture(4, 4, Fill(2, 2, kRed), Filter::Nearest), TextureId{});
}

TEST_F(RenderDeviceTest, DestroyedTextureHandleStaysDeadWhenItsSlotIsReused) {
    TextureId old = device->CreateTexture(2, 2, Fill(2, 2, kRed), Filter::Nearest);
    device->DestroyTexture(old);
    TextureId reused = device->CreateTexture(3, 3, Fill(3, 3, kGreen), Filter::Nearest);
    // The rest of the test depends on this reuse: only when both handles name the same slot does
    // the old one being refused prove that the generation is checked.
    EXPECT_EQ(reused.index, old.index);
    EXPECT_FALSE(device->IsLive(old));
    EXPECT_EQ(device->TextureSize(old), (IntSize{0, 0}));
    EXPECT_FALSE(device->UpdateTexture(old, {0, 0, 1, 1}, Fill(1, 1, kBlue)));
    // Drawing with a dead handle must leave the background alone. Green here would mean it had
    // reached the texture now living in its slot.
    batcher.AddRect(old, {0, 0, 8, 8}, DrawBatcher::kFullUv, Color::White());
    batcher.Flush(*device);
    EXPECT_EQ(At(4, 4), kBlack);
}

TEST_F(RenderDeviceTest, RenderTargetIsDrawnIntoAndThenUsedAsATexture) {
    TextureId target = device->CreateRenderTarget(8, 8, Filter::Nearest);
    ASSERT_TRUE(device->SetTarget(target));
    EXPECT_EQ(device->CurrentTargetSize(), (IntSize{8, 8}));
    device->Clear(Color(0, 0, 1));
    Solid({0, 0, 4, 8}, Color(1, 0, 0));
    // Queued quads carry no target; they land in whichever one is current at Flush. Flushing
    // before SetTarget switches back is what puts the red half into the texture instead of on the
    // screen.
    batcher.Flush(*device);
    EXPECT_EQ(At(1, 1), kRed);
    EXPECT_EQ(At(6, 1), kBlue);

    ASSERT_TRUE(device->SetTarget({}));
    // The 8x8 target is enlarged four times, so its 4-pixel red half covers x = 0 to 15 and blue
    // starts at 16.
    batcher.AddRect(target, {0, 0, 32, 32}, DrawBatcher::kFullUv, Color::White());
    batcher.Flush(*device);
    EXPECT_EQ(At(15, 20), kRed);
    EXPECT_EQ(At(16, 20), kBlue);
    EXPECT_EQ(At(40, 20), kBlack);
    EXPECT_FALSE(device->SetTarget(device->WhiteTexture()));  // not a target
}

TEST_F(RenderDeviceTest, HeadlessResizeChangesTheScreen) {
    ASSERT_TRUE(device->Resize(100, 30).ok());
    EXPECT_EQ(device->OutputSize(), (IntSize{100, 30}));
    device->BeginFrame(Color(0, 1, 0));
    EXPECT_EQ(device->ReadPixels({0, 0, 100, 30}).size(), 100u * 30 * 4);
    EXPECT_EQ(At(99, 29), kGreen);
    // 90 + 11 passes the width of 100 by one pixel. The whole read is refused with an empty
    // result, not trimmed to the part that fits.
    EXPECT_TRUE(device->ReadPixels({90, 0, 11, 1}).empty());
    EXPECT_FALSE(device->Resize(0, 10).ok());
}

TEST_F(RenderDeviceTest, ScreenshotWritesAPngWithTheScreenPixels) {
    Solid({0, 0, 32, 48}, Color(1, 0, 0));
    batcher.Flush(*device);
    const auto dir = std::filesystem::temp_directory_path() / "tilvane-render-shot";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "shot.png").string();
    ASSERT_TRUE(device->SaveScreenshotPng(path).ok());

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    // The PNG loader chooses its own pixel format, so the picture is converted to a fixed R, G, B,
    // A byte order before bytes are compared. The conversion returns a second surface, and both
    // have to be freed.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 64);
    EXPECT_EQ(rgba->h, 48);
    auto pixel = [&](int x, int y) {
        // Rows are stepped by pitch, since a surface may pad them beyond width * 4 bytes.
        const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Rgba8{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(pixel(31, 47), kRed);
    EXPECT_EQ(pixel(32, 0), kBlack);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);

    // Saving into a folder that does not exist reports an error and does not create the folder.
    EXPECT_FALSE(device->SaveScreenshotPng((dir / "missing" / "shot.png").string()).ok());
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    std::filesystem::remove_all(dir);
}

TEST(RenderWindowTest, WindowedDeviceRunsOnTheDummyDriver) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto made = RenderDevice::CreateWindowed({"test", 90, 160, false});
    ASSERT_TRUE(made.ok()) << made.error();
    RenderDevice& device = **made;
    EXPECT_FALSE(device.IsHeadless());
    EXPECT_EQ(device.OutputSize(), (IntSize{90, 160}));
    EXPECT_FLOAT_EQ(device.PixelScale(), 1.0f);
    // A size that a headless device would accept is refused here: Resize does not apply to a
    // windowed device.
    EXPECT_FALSE(device.Resize(10, 10).ok());
    device.BeginFrame(Color(0, 0, 1));
    DrawBatcher batcher;
    batcher.AddRect(device.WhiteTexture(), {0, 0, 10, 10}, DrawBatcher::kFullUv, Color(1, 0, 0));
    batcher.Flush(device);
    // Pixels are read before Present, because the contents of a back buffer are not guaranteed
    // once it has been presented.
    auto px = device.ReadPixels({5, 5, 1, 1});
    ASSERT_EQ(px.size(), 4u);
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(device.ReadPixels({50, 50, 1, 1})[2], 255);
    device.Present();
}

}  // namespace
}  // namespace tv
