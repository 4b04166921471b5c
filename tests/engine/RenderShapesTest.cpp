// Procedural shapes and the pixelation pass, drawn headless and read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/render/DrawBatcher.h"
#include "engine/render/Pixelator.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/ShapeAtlas.h"

namespace tv {
namespace {

class RenderShapesTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto made = RenderDevice::CreateHeadless(96, 64);
        ASSERT_TRUE(made.ok()) << made.error();
        device = std::move(made).value();
        shapes = std::make_unique<ShapeAtlas>(*device);
        device->BeginFrame(Color::Black());
    }
    // Red channel: the shapes are drawn in red over black, so it is the coverage.
    int Red(int x, int y) { return device->ReadPixels({x, y, 1, 1}).at(0); }
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<ShapeAtlas> shapes;
    DrawBatcher batcher;
};

TEST_F(RenderShapesTest, RoundedPanelHasStraightEdgesRoundSmoothCornersAndOneDrawCall) {
    const Color red(1, 0, 0);
    shapes->DrawRoundedRect(batcher, {8, 8, 48, 32}, 10, red);
    shapes->DrawCircle(batcher, {76, 24}, 12, red);
    shapes->DrawRect(batcher, {64, 48, 20, 10}, red);
    batcher.Flush(*device);
    EXPECT_EQ(device->DrawCallCount(), 1);

    EXPECT_EQ(Red(32, 24), 255);  // middle
    EXPECT_GE(Red(8, 24), 250);   // edge pixels stay solid along the straight sides
    EXPECT_GE(Red(55, 24), 250);
    EXPECT_GE(Red(32, 8), 250);
    EXPECT_EQ(Red(7, 24), 0);
    EXPECT_EQ(Red(56, 24), 0);
    EXPECT_LE(Red(8, 8), 10);  // the corner is cut away...
    EXPECT_LE(Red(55, 39), 10);
    EXPECT_EQ(Red(12, 12), 255);  // ...along a curve of the asked radius
    // and the curve is anti-aliased: a band of partly covered pixels follows it.
    int partial = 0;
    for (int y = 8; y < 18; ++y) {
        for (int x = 8; x < 18; ++x) partial += Red(x, y) > 20 && Red(x, y) < 235;
    }
    EXPECT_GE(partial, 8);

    EXPECT_EQ(Red(76, 24), 255);
    EXPECT_GE(Red(76, 13), 200);  // just inside the top of the circle
    EXPECT_LE(Red(76, 10), 10);   // just outside it
    EXPECT_LE(Red(66, 14), 10);   // bounding-box corner
    EXPECT_EQ(Red(64, 48), 255);
    EXPECT_EQ(Red(83, 57), 255);
    EXPECT_EQ(Red(84, 57), 0);
}

TEST_F(RenderShapesTest, RadiusIsLimitedToHalfTheShorterSide) {
    shapes->DrawRoundedRect(batcher, {10, 10, 60, 20}, 500, Color(1, 0, 0));
    batcher.Flush(*device);
    EXPECT_EQ(Red(40, 20), 255);
    EXPECT_GE(Red(10, 20), 200);  // a pill: the ends are half circles of radius 10
    EXPECT_LE(Red(11, 11), 10);
    EXPECT_EQ(Red(9, 20), 0);
    EXPECT_EQ(Red(70, 20), 0);
}

TEST(ShapeAtlasRegions, NameTheStoredShapeJustLargerThanTheRadiusEdgeToEdge) {
    const std::vector<std::uint8_t> pixels = ShapeAtlas::GeneratePixels();
    auto alpha = [&](int x, int y) {
        return pixels.at((std::size_t(y) * ShapeAtlas::kSize + std::size_t(x)) * 4 + 3);
    };
    const struct {
        float asked;
        int stored;
    } cases[] = {{0, 4}, {3.5f, 4}, {4, 4}, {10, 16}, {16, 16}, {33, 64}, {500, 64}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        for (const bool circle : {false, true}) {
            const ShapeAtlas::Region r =
                circle ? ShapeAtlas::CircleRegion(c.asked) : ShapeAtlas::RoundedRectRegion(c.asked);
            EXPECT_EQ(r.radius, c.stored);
            const PixelRect& t = r.texels;
            EXPECT_EQ(t.w, t.h);
            EXPECT_EQ(t.w, 2 * c.stored + (circle ? 0 : 2));
            ASSERT_GE(t.x, ShapeAtlas::kMargin);
            ASSERT_GE(t.y, ShapeAtlas::kMargin);
            ASSERT_LE(t.x + t.w + ShapeAtlas::kMargin, ShapeAtlas::kSize);
            ASSERT_LE(t.y + t.h + ShapeAtlas::kMargin, ShapeAtlas::kSize);
            const int midX = t.x + t.w / 2, midY = t.y + t.h / 2;
            EXPECT_EQ(alpha(midX, midY), 255);
            // The shape reaches the region's edges and stops there; the corner is cut away.
            EXPECT_GE(alpha(midX, t.y), 200);
            EXPECT_GE(alpha(t.x, midY), 200);
            EXPECT_GE(alpha(t.x + t.w - 1, midY), 200);
            EXPECT_EQ(alpha(midX, t.y - 1), 0);
            EXPECT_EQ(alpha(t.x + t.w, midY), 0);
            EXPECT_LE(alpha(t.x, t.y), 10);
        }
    }
}

TEST_F(RenderShapesTest, PixelationDrawsTheSceneInUniformBlocksWithTheTint) {
    Pixelator pixelator(*device);
    auto drawStripes = [&] {  // 3-pixel stripes: red, green, red, ...
        for (int x = 0; x < 96; x += 3) {
            batcher.AddRect(device->WhiteTexture(), {float(x), 0, 3, 64}, DrawBatcher::kFullUv,
                            x % 6 ? Color(0, 1, 0) : Color(1, 0, 0));
        }
    };
    pixelator.Begin(batcher, {4, {1, 0.5f, 1, 1}}, Color(0, 0, 1));
    EXPECT_TRUE(pixelator.Active());
    drawStripes();
    pixelator.End(batcher);
    const std::vector<std::uint8_t> px = device->ReadPixels({0, 0, 96, 64});
    int unevenBlocks = 0, redBlocks = 0, greenBlocks = 0;
    for (int by = 0; by < 16; ++by) {
        for (int bx = 0; bx < 24; ++bx) {
            const std::size_t first = ((by * 4) * 96 + bx * 4) * 4;
            for (int i = 0; i < 16; ++i) {
                const std::size_t at = ((by * 4 + i / 4) * 96 + bx * 4 + i % 4) * 4;
                if (px[at] != px[first] || px[at + 1] != px[first + 1]) {
                    ++unevenBlocks;
                    break;
                }
            }
            redBlocks += px[first] == 255 && px[first + 1] == 0;
            greenBlocks += px[first] == 0 && px[first + 1] == 128;  // halved by the tint
        }
    }
    EXPECT_EQ(unevenBlocks, 0);
    EXPECT_GT(redBlocks, 0);
    EXPECT_GT(greenBlocks, 0);
    EXPECT_EQ(redBlocks + greenBlocks, 16 * 24);

    device->BeginFrame(Color::Black());
    pixelator.Begin(batcher, {1, {}}, Color::Black());  // pixel size 1: drawn as it is
    EXPECT_FALSE(pixelator.Active());
    drawStripes();
    pixelator.End(batcher);
    EXPECT_EQ(Red(2, 0), 255);
    EXPECT_EQ(Red(3, 0), 0);
}

}  // namespace
}  // namespace tv
